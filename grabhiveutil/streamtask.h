#pragma once

#include "task.h"

// HLS, DASH and subtitle streams (flags with 4 or 8), live recordings included: the manifest is fetched and
// its segments become one file at the save path. Not built yet: every start fails with 3006.
class StreamTask final : public Task
{
public:
    StreamTask(TaskPlan plan, TaskEnvironment &environment);

    void start() override;
    void pause() override;
    void cancel() override;
    // Live: finalise what was recorded and send done(-1).
    int stop() override;
    void setHighSpeed(bool on) override;
    void service(Clock::time_point now) override;
    void shutdown() override;
};
