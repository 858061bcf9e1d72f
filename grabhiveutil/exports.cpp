// The C exports: each one copies its arguments and hands them to the engine's classes.

#include "grabhiveutil.h"

#include "engine.h"

#include <cstring>
#include <string>

namespace {

constexpr size_t kSavePathBuffer = 2160;

// Turns a null pointer into an empty string, since building a std::string from null is undefined.
// The copy also frees the engine from the lifetime of the caller's buffer.
std::string text(const char *value)
{
    return value ? std::string(value) : std::string();
}

// Whichever export comes first creates the engine, even if it is only a callback setter or a URL
// check.
Engine &engine()
{
    return Engine::instance();
}

} // namespace

extern "C" {

int downloadFile(const char *url, char *savePath, bool highSpeed, int flags, int quality, const char *extra)
{
    // The path ends at its terminator or after kSavePathBuffer bytes, whichever comes first, so a
    // completely filled buffer without a terminator is not read past its end. The buffer is only
    // read, although its type allows writing.
    const std::string path = savePath ? std::string(savePath, strnlen(savePath, kSavePathBuffer)) : std::string();
    return engine().downloadFile(text(url), path, highSpeed, flags, quality, text(extra));
}

// The id may also belong to a picture or a pending request; those cannot be paused and are
// cancelled instead.
void pauseDownload(int id)
{
    engine().pause(id);
}

// Reaches download tasks only: a picture or request ended by pauseDownload does not come back
// through this call.
void goonDownload(int id)
{
    engine().resume(id);
}

void cancelDownoad(int id)
{
    engine().cancel(id);
}

// Gives -1 once the engine has been terminated; before that the scheduler's own result is passed
// on.
int stopDownload(int id)
{
    return engine().stop(id);
}

void setHightSpeedDownload(int id, bool on)
{
    engine().setHighSpeed(id, on);
}

// May be called more than once: later calls find the engine already terminated and return. The
// engine object itself stays, so an export called afterwards still has something valid to reach.
void terminationAll(void)
{
    engine().terminate();
}

// Never called by the program.
void unzipfile(const char *)
{
}

void checkUpdateYoutbueDl(const char *value)
{
    // With no return value there is no way to tell the caller that the engine has ended, so the
    // call is dropped here before it reaches a parser that was shut down.
    if (!engine().isTerminated())
        engine().parser().checkUpdate(text(value));
}

int parseUtubedlUrl(const char *url, const char *cookies)
{
    return engine().parser().parseUtubedlUrl(text(url), text(cookies));
}

int requestFromRemoteWwebServer(const char *request, const char *cookies)
{
    return engine().parser().requestFromRemote(text(request), text(cookies));
}

// downloadFile copies the current proxy into a download's tags when it is called, so a change made
// here does not alter the proxy for the covers of downloads already added.
void setProxyServer(const char *proxy, const char *credentials)
{
    engine().network().setProxy(text(proxy), text(credentials));
}

int search(const char *url, const char *cookies)
{
    return engine().parser().search(text(url), text(cookies));
}

int associate(const char *value)
{
    return engine().parser().associate(text(value));
}

int associateHistory(void)
{
    return engine().parser().associateHistory();
}

void saveAssociateHistory(const char *value)
{
    // The same check as in checkUpdateYoutbueDl: after termination the history is left as it is.
    if (!engine().isTerminated())
        engine().parser().saveAssociateHistory(text(value));
}

void eraseAssociateHistory(const char *value)
{
    if (!engine().isTerminated())
        engine().parser().eraseAssociateHistory(text(value));
}

void setDownloadTask(int count)
{
    engine().setDownloadLimit(count);
}

int parseUrl(int type, const char *url, int quality, const char *subtitleFormat, const char *subtitleLanguage,
             const char *folder, const char *cookies, bool flag, const char *fileIdText)
{
    // All texts are copied into the request, so the caller may release its pointers as soon as
    // this returns. A null argument arrives as an empty text, which the parser cannot tell from
    // one given empty.
    ParseUrlRequest request;
    request.type = type;
    request.url = text(url);
    request.quality = quality;
    request.subtitleFormat = text(subtitleFormat);
    request.subtitleLanguage = text(subtitleLanguage);
    request.folder = text(folder);
    request.cookies = text(cookies);
    request.flag = flag;
    request.fileIdText = text(fileIdText);
    return engine().parser().parseUrl(request);
}

// Never called by the program; the output buffer gets an empty text.
void rsaEncrypt(const char *, char *out)
{
    if (out)
        out[0] = '\0';
}

// The input is ignored. One byte is written, so a buffer that is not null needs room for at least
// the terminator.
void rsaDecrypt(const char *, char *out)
{
    if (out)
        out[0] = '\0';
}

// Bound but never called. It starts nothing and never reports: the program's own HTTP requests use the same
// signal with ids of their own.
int performRemoteUrl(const char *, const char *, bool)
{
    return -1;
}

int getMediaDuration(const char *path)
{
    return engine().media().mediaDuration(text(path));
}

bool isSearchlistUrl(const char *url)
{
    return engine().parser().isSearchlistUrl(text(url));
}

bool isSearchMixedUlr(const char *url)
{
    return engine().parser().isSearchMixedUrl(text(url));
}

bool isUrlInSupportedSites(const char *url)
{
    return engine().parser().isUrlInSupportedSites(text(url));
}

int linkTroubleCode(const char *url)
{
    return engine().parser().linkTroubleCode(text(url));
}

int convertSubtitleToLyrics(const char *path)
{
    return engine().media().convertSubtitleToLyrics(text(path));
}

// Both numbers are handed on unchanged; no range is checked at this level.
int convertVideoToMp3(int a, const char *path, int b)
{
    return engine().media().convertVideoToMp3(a, text(path), b);
}

bool isLoginCookiesTagMatched(const char *hostOrSiteKey, const char *cookieName)
{
    return engine().parser().isLoginCookiesTagMatched(text(hostOrSiteKey), text(cookieName));
}

bool setMediaMetadatas(const char *path, const char *tagJson)
{
    return engine().media().setMetadata(text(path), text(tagJson));
}

// This setter and those below store into the engine's single Callbacks object, which the reporter
// was given by reference when the engine was built. A callback must stay callable until
// terminationAll returns.
void setDownloadingCallback(GrabhiveDownloadingFn fn)
{
    engine().callbacks().setDownloading(fn);
}

void setDownloadBeginCallback(GrabhiveDownloadBeginFn fn)
{
    engine().callbacks().setDownloadBegin(fn);
}

void setDownloadDoneCallback(GrabhiveDownloadDoneFn fn)
{
    engine().callbacks().setDownloadDone(fn);
}

void setDownloadOperateStateCallback(GrabhiveOperateStateFn fn)
{
    engine().callbacks().setOperateState(fn);
}

void setParseUtubedlUrlCallback(GrabhiveReplyFn fn)
{
    engine().callbacks().setParseUtubedlUrl(fn);
}

void setRequestFromRemoteWwebServerCallback(GrabhiveReplyFn fn)
{
    engine().callbacks().setRequestFromRemote(fn);
}

void setSearchResultCallback(GrabhiveReplyFn fn)
{
    engine().callbacks().setSearchResult(fn);
}

void setAssociateCallback(GrabhiveTextFn fn)
{
    engine().callbacks().setAssociate(fn);
}

void setAssociateHistoryCallback(GrabhiveTextFn fn)
{
    engine().callbacks().setAssociateHistory(fn);
}

void setPerformRemoteUrlCallback(GrabhiveReplyFn fn)
{
    engine().callbacks().setPerformRemoteUrl(fn);
}

void setConvertProgressCallback(GrabhiveConvertProgressFn fn)
{
    engine().callbacks().setConvertProgress(fn);
}

void setConvertSubtitleToLyricsCallback(GrabhiveTextFn fn)
{
    engine().callbacks().setConvertSubtitleToLyrics(fn);
}

void setConvertVideoToMp3Callback(GrabhiveTextFn fn)
{
    engine().callbacks().setConvertVideoToMp3(fn);
}

void setSitesLoginUrlInfoCallback(GrabhiveJsonFn fn)
{
    engine().callbacks().setSitesLoginUrlInfo(fn);
}

void clearBatchParse(void)
{
    if (!engine().isTerminated())
        engine().parser().clearBatchParse();
}

} // extern "C"

// A program that ends without terminationAll must not have engine threads calling into it while it unwinds.
__attribute__((destructor)) static void stopEngineOnUnload()
{
    // Asks for an existing engine instead of calling engine(), which would build a new one during
    // unload. After an earlier terminationAll this second call does nothing.
    if (Engine *running = Engine::existing())
        running->terminate();
}
