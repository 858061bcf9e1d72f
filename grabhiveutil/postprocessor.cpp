/*
 * Finishes a downloaded task, either by a rename on the caller's thread or by a conversion queued
 * on m_workers. Queued work holds its own copies of the plan and events and shares the cancel
 * token, so the caller's objects may go away, but it reaches the converter through `this`.
 * Temporary parts and the resume record go only after the target is made.
 */
#include "postprocessor.h"

#include "canceltoken.h"
#include "mediaconverter.h"
#include "pathutil.h"
#include "resumerecord.h"
#include "taskevents.h"

#include <cstdio>

namespace {

constexpr int kFileError = 98;

void removeParts(const TaskPlan &plan)
{
    for (const PartPlan &part : plan.parts)
        PathUtil::remove(part.tempPath());
    ResumeRecord::remove(plan.recordPath());
}

} // namespace

PostProcessor::PostProcessor(MediaConverter &converter, int workers)
    : m_converter(converter)
    , m_workers("hive-convert", workers)
{
}

bool PostProcessor::needsConversion(const TaskPlan &plan) const
{
    return m_converter.needsConversion(plan);
}

int PostProcessor::moveIntoPlace(const TaskPlan &plan) const
{
    // Needs at least one part, since front() on an empty list is undefined. A failed rename
    // returns before the record is removed, so part and record stay together.
    if (std::rename(plan.parts.front().tempPath().c_str(), plan.target.c_str()) != 0)
        return kFileError;
    ResumeRecord::remove(plan.recordPath());
    return 0;
}

void PostProcessor::convert(const TaskPlan &plan, const TaskEvents &events, std::shared_ptr<CancelToken> token,
                            std::function<void(int code)> whenDone)
{
    m_workers.submit(0, [this, plan, events, token = std::move(token), whenDone = std::move(whenDone)] {
        ConversionJob job;
        job.id = plan.id;
        job.target = plan.target;
        job.flags = plan.flags;
        job.quality = plan.quality;
        job.audioLanguage = plan.audioLanguage;
        job.subtitleLanguage = plan.subtitleLanguage;
        job.tags = plan.tags;
        for (const PartPlan &part : plan.parts)
            job.inputs.push_back(part.tempPath());
        const int code = m_converter.convert(job, events, *token);
        // A cancelled job keeps its parts even when the converter returned 0; whenDone still gets
        // the code, after any removal.
        if (code == 0 && !token->isCancelled())
            removeParts(plan);
        whenDone(code);
    });
}

void PostProcessor::convertJob(ConversionJob job, const TaskEvents &events, std::shared_ptr<CancelToken> token,
                               std::function<void(int code)> whenDone)
{
    m_workers.submit(0, [this, job = std::move(job), events, token = std::move(token), whenDone = std::move(whenDone)] {
        whenDone(m_converter.convert(job, events, *token));
    });
}

void PostProcessor::shutdown(std::chrono::milliseconds bound)
{
    m_workers.shutdown(bound);
}
