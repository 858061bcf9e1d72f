/*
 * Classifies request kinds and quality numbers by looking them up in fixed lists or a range, with
 * no state beyond the two kind lists built on first use.
 */
#include "mediakinds.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

bool isTiktokAccountKind(const QString &kind)
{
    static const QStringList kinds = { QStringLiteral("tiktok_account"), QStringLiteral("tiktok_account_videos"),
                                       QStringLiteral("tiktok_account_liked"),
                                       QStringLiteral("tiktok_account_favorites") };
    return kinds.contains(kind);
}

bool isChannelKind(const QString &kind)
{
    static const QStringList kinds = { QStringLiteral("channel"), QStringLiteral("yt_channel_videos"),
                                       QStringLiteral("yt_channel_shorts"), QStringLiteral("yt_channel_streams") };
    return kinds.contains(kind);
}

bool isStandardQuality(int kindBits, int value)
{
    // The video bit wins when both are set: kindBits 3 with 320 is tested against the heights and
    // gives false.
    if (kindBits & 2)
        return isOneOf(value, { 144, 240, 360, 480, 720, 1080, 1440, 2160, 4320 });
    if (kindBits & 1)
        return isOneOf(value, { 320, 196, 128, 192 });
    return false;
}

bool isRealVideoHeight(int quality)
{
    constexpr int kBestRequest = 8640;
    // 4320 passes; 8640, 0 and negative values do not.
    return quality >= 1 && quality < kBestRequest;
}
