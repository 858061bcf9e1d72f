#include "grabhiveutil.h"

namespace {

const QLatin1String kListMarker("PellmarkList=1");

bool hasQueryKey(const QString &url, const char *key)
{
    const QString assignment = QLatin1String(key) + QLatin1Char('=');
    return url.contains(QLatin1Char('?') + assignment) || url.contains(QLatin1Char('&') + assignment);
}

bool isItemInList(const QString &url)
{
    return hasQueryKey(url, "v") && hasQueryKey(url, "list");
}

bool isChannelOrAccount(const QString &url)
{
    static const QLatin1String paths[] = { QLatin1String("/channel/"), QLatin1String("/c/"), QLatin1String("/user/") };
    for (const QLatin1String &path : paths) {
        if (url.contains(path))
            return true;
    }
    return url.contains(QLatin1String("/@")) && !url.contains(QLatin1String("/video/"));
}

} // namespace

Grabhiveutil *Grabhiveutil::instance()
{
    static Grabhiveutil *const wrapper = new Grabhiveutil;
    return wrapper;
}

bool Grabhiveutil::isSearchlistUrl(const QString &url) const
{
    if (url.contains(kListMarker))
        return true;
    if (isItemInList(url))
        return false;
    return url.contains(QLatin1String("/playlist")) || hasQueryKey(url, "list") || isChannelOrAccount(url)
        || (url.contains(QLatin1String("soundcloud.com/")) && url.contains(QLatin1String("/sets/")))
        || url.contains(QLatin1String("tiktok.com/tag/"));
}

bool Grabhiveutil::isSearchMixedUrl(const QString &url) const
{
    return isItemInList(url) && !url.contains(kListMarker);
}
