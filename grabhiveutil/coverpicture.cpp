#include "coverpicture.h"

#include "downloadrequest.h"
#include "httpfetcher.h"
#include "pathutil.h"
#include "textfile.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr std::chrono::seconds kFetchBound(10);
// Far above any cover a site serves; more is no cover.
constexpr size_t kLargestCover = 16 * 1024 * 1024;

std::string headOf(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    char head[8] = {};
    file.read(head, sizeof head);
    return std::string(head, static_cast<size_t>(file.gcount()));
}

// Written whole under a passing name, then renamed: a reader never meets half a picture.
bool writeWhole(const std::string &path, const std::string &bytes)
{
    const std::string passing = path + ".part";
    if (!PathUtil::makeParentDirs(path) || !TextFile::write(passing, bytes)
        || std::rename(passing.c_str(), path.c_str()) != 0) {
        PathUtil::remove(passing);
        return false;
    }
    return true;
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
    if (isJpegOrPng(headOf(tags.coverCache)))
        return tags.coverCache;
    const HttpFetcher::Result fetched = HttpFetcher::get(tags.coverUrl, tags.proxy, token, kFetchBound,
                                                         HttpFetcher::TypeFilter(), std::string(), kLargestCover);
    if (fetched.status != 200 || fetched.tooLarge || !isJpegOrPng(fetched.body)
        || !writeWhole(tags.coverCache, fetched.body))
        return {};
    return tags.coverCache;
}

bool CoverPicture::handOver(const std::string &picture, const FileTags &tags)
{
    if (tags.coverCopy.empty())
        return false;
    std::string bytes;
    if (!picture.empty() && TextFile::read(picture, &bytes) && writeWhole(tags.coverCopy, bytes))
        return true;
    PathUtil::remove(tags.coverCopy);
    return false;
}
