#pragma once

#include "batchparameters.h"
#include "requestpool.h"

#include <string>

class CancelToken;
class LoginRules;
class MediaFormats;
class MediaHeaderStore;
class NetworkSettings;
class YtDlpClient;
struct ExtractResult;

// Reads one page with yt-dlp and answers with its streams (parseUtubedlUrl) or with one chosen download
// (parseUrl and batch parses). Media links it returns are remembered with their headers for the downloads.
class PageParser final
{
public:
    PageParser(YtDlpClient &ytdlp, const LoginRules &login, NetworkSettings &network, MediaHeaderStore &mediaHeaders);

    RequestReply parsePage(const std::string &url, const std::string &cookies, const CancelToken &token);
    RequestReply parseDownload(const DownloadChoice &choice, const std::string &cookies, const CancelToken &token);

private:
    // flat: a list's entries as links only, not each read whole.
    ExtractResult extract(const std::string &url, const std::string &cookies, const CancelToken &token,
                          bool flat = false);
    // The link read for one download: a list of several entries stays a list (read flat, which is quick); the
    // only entry of a list is read whole.
    ExtractResult extractDownload(const std::string &url, const std::string &cookies, const CancelToken &token);
    void completeHeights(MediaFormats &formats, const CancelToken &token);
    void addStreamSubtitles(MediaFormats &formats, const std::string &source, const std::string &cookies,
                            const CancelToken &token);
    void remember(const MediaFormats &formats, const std::string &scopedCookies);

    YtDlpClient &m_ytdlp;
    const LoginRules &m_login;
    NetworkSettings &m_network;
    MediaHeaderStore &m_mediaHeaders;
};
