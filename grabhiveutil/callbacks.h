#pragma once

#include "grabhiveutil.h"

#include <atomic>
#include <string>

// The fourteen functions the program registered. Only the Reporter thread invokes them; a setter may run at any
// time, so each slot is an atomic pointer and an unset slot makes its report a no-op.
class Callbacks final
{
public:
    void setDownloading(GrabhiveDownloadingFn fn) { m_downloading = fn; }
    void setDownloadBegin(GrabhiveDownloadBeginFn fn) { m_begin = fn; }
    void setDownloadDone(GrabhiveDownloadDoneFn fn) { m_done = fn; }
    void setOperateState(GrabhiveOperateStateFn fn) { m_operateState = fn; }
    void setParseUtubedlUrl(GrabhiveReplyFn fn) { m_parseReply = fn; }
    void setRequestFromRemote(GrabhiveReplyFn fn) { m_requestReply = fn; }
    void setSearchResult(GrabhiveReplyFn fn) { m_searchReply = fn; }
    void setAssociate(GrabhiveTextFn fn) { m_associate = fn; }
    void setAssociateHistory(GrabhiveTextFn fn) { m_associateHistory = fn; }
    void setPerformRemoteUrl(GrabhiveReplyFn fn) { m_performRemoteUrl = fn; }
    void setConvertProgress(GrabhiveConvertProgressFn fn) { m_convertProgress = fn; }
    void setConvertSubtitleToLyrics(GrabhiveTextFn fn) { m_subtitleToLyrics = fn; }
    void setConvertVideoToMp3(GrabhiveTextFn fn) { m_videoToMp3 = fn; }
    void setSitesLoginUrlInfo(GrabhiveJsonFn fn) { m_sitesLoginUrlInfo = fn; }

    void downloading(int id, int idx, long long total, long long block, long long downloaded, long long speed) const;
    void downloadBegin(int id, int code, long long total) const;
    void downloadDone(int id, int idx) const;
    void operateState(int id, int code) const;
    void parseUtubedlUrl(int id, int http, const std::string &text) const;
    void requestFromRemote(int id, int http, const std::string &text) const;
    void searchResult(int id, int http, const std::string &text) const;
    void associate(int id, const std::string &json) const;
    void associateHistory(int id, const std::string &json) const;
    void convertProgress(int id, int fileType, int progress) const;
    void convertSubtitleToLyrics(int id, const std::string &path) const;
    void convertVideoToMp3(int id, const std::string &path) const;
    void sitesLoginUrlInfo(const std::string &json) const;

private:
    std::atomic<GrabhiveDownloadingFn> m_downloading { nullptr };
    std::atomic<GrabhiveDownloadBeginFn> m_begin { nullptr };
    std::atomic<GrabhiveDownloadDoneFn> m_done { nullptr };
    std::atomic<GrabhiveOperateStateFn> m_operateState { nullptr };
    std::atomic<GrabhiveReplyFn> m_parseReply { nullptr };
    std::atomic<GrabhiveReplyFn> m_requestReply { nullptr };
    std::atomic<GrabhiveReplyFn> m_searchReply { nullptr };
    std::atomic<GrabhiveTextFn> m_associate { nullptr };
    std::atomic<GrabhiveTextFn> m_associateHistory { nullptr };
    // Kept only so the setter has somewhere to write: the engine never reports on this one, because the
    // program uses the same signal for its own HTTP request ids.
    std::atomic<GrabhiveReplyFn> m_performRemoteUrl { nullptr };
    std::atomic<GrabhiveConvertProgressFn> m_convertProgress { nullptr };
    std::atomic<GrabhiveTextFn> m_subtitleToLyrics { nullptr };
    std::atomic<GrabhiveTextFn> m_videoToMp3 { nullptr };
    std::atomic<GrabhiveJsonFn> m_sitesLoginUrlInfo { nullptr };
};
