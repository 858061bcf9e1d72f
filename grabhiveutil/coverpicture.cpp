#include "coverpicture.h"

#include "downloadrequest.h"
#include "httpfetcher.h"
#include "pathutil.h"
#include "textfile.h"

#include <cstdint>

namespace {

constexpr std::chrono::seconds kFetchBound(10);
// Far above any cover a site serves; more is no cover.
constexpr size_t kLargestCover = 16 * 1024 * 1024;
// What the program decodes of a picture at most: a picture small on the wire and larger decoded is no cover.
constexpr int64_t kMostPixels = 50'000'000;

uint32_t bigEndian(const std::string &bytes, size_t at, size_t length)
{
    uint32_t value = 0;
    for (size_t i = at; i < at + length && i < bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Width times height from a PNG's header or a JPEG's frame marker; 0 when neither tells.
int64_t pixelsOf(const std::string &bytes)
{
    if (bytes.compare(0, 1, "\x89") == 0)
        return int64_t(bigEndian(bytes, 16, 4)) * bigEndian(bytes, 20, 4);
    for (size_t at = 2; at + 9 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF;) {
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // Start of frame, whatever the coding; C4, C8 and CC are other tables.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return int64_t(bigEndian(bytes, at + 5, 2)) * bigEndian(bytes, at + 7, 2);
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return 0;
}

// A JPEG or PNG of a size the program reads.
bool isCover(const std::string &bytes)
{
    const int64_t pixels = CoverPicture::isJpegOrPng(bytes) ? pixelsOf(bytes) : 0;
    return pixels > 0 && pixels <= kMostPixels;
}

} // namespace

bool CoverPicture::isJpegOrPng(const std::string &bytes)
{
    static const std::string jpeg("\xFF\xD8\xFF", 3);
    static const std::string png("\x89PNG\r\n\x1A\n", 8);
    return bytes.compare(0, jpeg.size(), jpeg) == 0 || bytes.compare(0, png.size(), png) == 0;
}

std::string CoverPicture::obtain(const FileTags &tags, const CancelToken &token)
{
    if (tags.coverUrl.empty() || tags.coverCache.empty())
        return {};
    std::string kept;
    if (TextFile::read(tags.coverCache, &kept) && isCover(kept))
        return tags.coverCache;
    const HttpFetcher::Result fetched = HttpFetcher::get(tags.coverUrl, tags.proxy, token, kFetchBound,
                                                         HttpFetcher::TypeFilter(), std::string(), kLargestCover);
    if (fetched.status != 200 || fetched.tooLarge || !isCover(fetched.body)
        || !TextFile::writeWhole(tags.coverCache, fetched.body))
        return {};
    return tags.coverCache;
}

bool CoverPicture::handOver(const std::string &picture, const FileTags &tags)
{
    if (tags.coverCopy.empty())
        return false;
    std::string bytes;
    if (!picture.empty() && TextFile::read(picture, &bytes) && TextFile::writeWhole(tags.coverCopy, bytes))
        return true;
    PathUtil::remove(tags.coverCopy);
    return false;
}
