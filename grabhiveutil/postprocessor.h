#pragma once

#include "downloadrequest.h"
#include "workerpool.h"

#include <chrono>
#include <functional>
#include <memory>

class CancelToken;
class MediaConverter;
struct ConversionJob;
class TaskEvents;

// The step between the last byte of a task and done(-1): the downloaded part moves into place, or the
// converter makes the target from the parts on a worker (conversions may take minutes and must not hold up
// the transfer loop). Either way the target appears complete, by rename, before done(-1).
class PostProcessor final
{
public:
    PostProcessor(MediaConverter &converter, int workers);

    bool needsConversion(const TaskPlan &plan) const;
    // Renames the one downloaded part to the target and removes the resume record; 0 or a result code.
    int moveIntoPlace(const TaskPlan &plan) const;
    // Runs the converter on a worker; on success removes the parts and the resume record. `whenDone` gets the
    // result code on the worker thread.
    void convert(const TaskPlan &plan, const TaskEvents &events, std::shared_ptr<CancelToken> token,
                 std::function<void(int code)> whenDone);
    // Runs the converter on a job of the caller's making (a stream's local playlists); the inputs stay.
    void convertJob(ConversionJob job, const TaskEvents &events, std::shared_ptr<CancelToken> token,
                    std::function<void(int code)> whenDone);
    void shutdown(std::chrono::milliseconds bound);

private:
    MediaConverter &m_converter;
    WorkerPool m_workers;
};
