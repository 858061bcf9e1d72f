#include "streamtask.h"

namespace {

constexpr int kNotAvailable = 3006;

} // namespace

StreamTask::StreamTask(TaskPlan plan, TaskEnvironment &environment)
    : Task(std::move(plan), environment)
{
}

void StreamTask::start()
{
    setState(State::Failed);
    m_events.failed(kNotAvailable);
}

void StreamTask::pause()
{
    if (!isGone())
        setState(State::Paused);
}

void StreamTask::cancel()
{
    setState(State::Cancelled);
}

int StreamTask::stop()
{
    pause();
    return 0;
}

void StreamTask::setHighSpeed(bool)
{
}

void StreamTask::service(Clock::time_point)
{
}

void StreamTask::shutdown()
{
}
