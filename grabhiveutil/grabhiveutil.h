/*
 * Declares the plain C boundary between the program and the engine: numbers, flags and C strings
 * go in, and events come back through function pointers the program registers. downloadFile
 * returns an id, which the pause, resume, cancel and stop calls take and which callbacks use to
 * say what they are about. Callbacks are set first, work follows, and terminationAll ends it.
 */
#pragma once

// The C interface of libgrabhiveutil.so. The program loads the library at run time and binds these names;
// the spelling of every export is fixed, typos included.

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

// Keeps a symbol visible to run-time lookup by name even when the library is built with hidden
// visibility as the default.
#define GRABHIVE_EXPORT __attribute__((visibility("default")))

// These signatures are part of the binary interface: the program calls through matching types of
// its own, so a changed parameter breaks it without any compile error.
typedef void (*GrabhiveDownloadingFn)(int id, int idx, long long total, long long block, long long downloaded,
                                      int speed);
typedef void (*GrabhiveDownloadBeginFn)(int id, int code, long long total);
typedef void (*GrabhiveDownloadDoneFn)(int id, int idx);
typedef void (*GrabhiveOperateStateFn)(int id, int code);
// Shared by four setters, so a handler learns the kind of reply from the setter it was registered
// with, not from its arguments.
typedef void (*GrabhiveReplyFn)(int id, int http, const char *text);
typedef void (*GrabhiveTextFn)(int id, const char *text);
typedef void (*GrabhiveConvertProgressFn)(int id, int fileType, int progress);
// The only callback type without an id, so what it delivers cannot be matched to a particular
// call.
typedef void (*GrabhiveJsonFn)(const char *json);

/* 1-30 */
GRABHIVE_EXPORT int downloadFile(const char *url, char *savePath, bool highSpeed, int flags, int quality,
                                 const char *extra);
// Pausing is lasting only for download tasks; a picture or a pending request with this id is
// cancelled.
GRABHIVE_EXPORT void pauseDownload(int id);
GRABHIVE_EXPORT void goonDownload(int id);
GRABHIVE_EXPORT void cancelDownoad(int id);
// Returns -1 after terminationAll.
GRABHIVE_EXPORT int stopDownload(int id);
GRABHIVE_EXPORT void setHightSpeedDownload(int id, bool on);
// Waits for a call already under way on another thread, then returns without stopping anything
// twice.
GRABHIVE_EXPORT void terminationAll(void);
GRABHIVE_EXPORT void unzipfile(const char *path);
GRABHIVE_EXPORT void checkUpdateYoutbueDl(const char *text);
GRABHIVE_EXPORT int parseUtubedlUrl(const char *url, const char *cookies);
GRABHIVE_EXPORT int requestFromRemoteWwebServer(const char *request, const char *cookies);
GRABHIVE_EXPORT void setProxyServer(const char *proxy, const char *credentials);
GRABHIVE_EXPORT int search(const char *url, const char *cookies);
GRABHIVE_EXPORT int associate(const char *text);
GRABHIVE_EXPORT int associateHistory(void);
GRABHIVE_EXPORT void saveAssociateHistory(const char *text);
GRABHIVE_EXPORT void eraseAssociateHistory(const char *text);
// Ignored after terminationAll, as are the pause, resume, cancel and speed calls.
GRABHIVE_EXPORT void setDownloadTask(int count);
GRABHIVE_EXPORT int parseUrl(int type, const char *url, int quality, const char *subtitleFormat,
                             const char *subtitleLanguage, const char *folder, const char *cookies, bool flag,
                             const char *fileIdText);
GRABHIVE_EXPORT void rsaEncrypt(const char *in, char *out);
GRABHIVE_EXPORT void rsaDecrypt(const char *in, char *out);
// Returns -1 for any input, so no id from it needs to be tracked.
GRABHIVE_EXPORT int performRemoteUrl(const char *url, const char *body, bool post);
GRABHIVE_EXPORT int getMediaDuration(const char *path);
GRABHIVE_EXPORT bool isSearchlistUrl(const char *url);
GRABHIVE_EXPORT bool isSearchMixedUlr(const char *url);
GRABHIVE_EXPORT bool isUrlInSupportedSites(const char *url);
GRABHIVE_EXPORT int convertSubtitleToLyrics(const char *path);
GRABHIVE_EXPORT int convertVideoToMp3(int a, const char *path, int b);
GRABHIVE_EXPORT bool isLoginCookiesTagMatched(const char *hostOrSiteKey, const char *cookieName);
GRABHIVE_EXPORT bool setMediaMetadatas(const char *path, const char *tagJson);
/* What the link's site turned it away with a moment ago while an ask of it now would come before the site's turn (an
   HTTP status or a transport code); 0 when it may be asked now. */
GRABHIVE_EXPORT int linkTroubleCode(const char *url);

/* 31-44: callback setters, called once each at load, in this order */
GRABHIVE_EXPORT void setDownloadingCallback(GrabhiveDownloadingFn fn);
// Registering a callback creates the engine if no other export has done so yet.
GRABHIVE_EXPORT void setDownloadBeginCallback(GrabhiveDownloadBeginFn fn);
GRABHIVE_EXPORT void setDownloadDoneCallback(GrabhiveDownloadDoneFn fn);
GRABHIVE_EXPORT void setDownloadOperateStateCallback(GrabhiveOperateStateFn fn);
GRABHIVE_EXPORT void setParseUtubedlUrlCallback(GrabhiveReplyFn fn);
GRABHIVE_EXPORT void setRequestFromRemoteWwebServerCallback(GrabhiveReplyFn fn);
GRABHIVE_EXPORT void setSearchResultCallback(GrabhiveReplyFn fn);
GRABHIVE_EXPORT void setAssociateCallback(GrabhiveTextFn fn);
GRABHIVE_EXPORT void setAssociateHistoryCallback(GrabhiveTextFn fn);
GRABHIVE_EXPORT void setPerformRemoteUrlCallback(GrabhiveReplyFn fn);
GRABHIVE_EXPORT void setConvertProgressCallback(GrabhiveConvertProgressFn fn);
GRABHIVE_EXPORT void setConvertSubtitleToLyricsCallback(GrabhiveTextFn fn);
GRABHIVE_EXPORT void setConvertVideoToMp3Callback(GrabhiveTextFn fn);
GRABHIVE_EXPORT void setSitesLoginUrlInfoCallback(GrabhiveJsonFn fn);

/* 45 */
GRABHIVE_EXPORT void clearBatchParse(void);

#ifdef __cplusplus
}
#endif
