/*
 * Sums, over the parts of a saved resume record, the bytes their partial files can still supply.
 */
#include "heldbytes.h"

#include "downloadrequest.h"
#include "pathutil.h"
#include "resumerecord.h"

#include <algorithm>
#include <vector>

int64_t HeldBytes::count(const std::string &target)
{
    TaskPlan plan;
    plan.target = target;
    std::vector<ResumePart> parts;
    if (!ResumeRecord::load(plan.recordPath(), &parts))
        return 0;
    int64_t held = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PartPlan part { std::string(), i == 0 ? target : PartPlan::audioTarget(target) };
        const int64_t size = PathUtil::fileSize(part.tempPath());
        if (size < 0)
            continue;
        // With start 100, recorded pos 500 and file size 300 this adds 200; with size 50 the max
        // clamps it to 0.
        for (const ResumeSegment &segment : parts[i].segments)
            held += std::max(segment.start, std::min(segment.pos, size)) - segment.start;
    }
    return held;
}
