#include "mediaconverter.h"

#include "pathutil.h"

#include <set>

namespace {

constexpr int kNotAvailable = 3006;

} // namespace

bool MediaConverter::needsConversion(const TaskPlan &plan) const
{
    static const std::set<std::string> converted = { "mp3", "wav", "m4a", "mp4", "lrc" };
    return plan.parts.size() > 1 || converted.count(PathUtil::extension(plan.target)) > 0;
}

int MediaConverter::convert(const ConversionJob &, const TaskEvents &, const CancelToken &)
{
    return kNotAvailable;
}
