/*
 * Loads a private copy of the engine library, resolves its exports into function pointers and
 * connects its callbacks to EngineEvents. The constructor runs copy, load, bind and register in
 * that order and stops at the first stage that fails, leaving the reason in m_error. Only a
 * complete run sets m_loaded, which decides whether the destructor shuts the engine down. Tests
 * then call the bound pointers directly or go through download, and the results come back as
 * recorded events.
 */
#include "enginelibrary.h"

#include "engineevents.h"

#include <QFile>
#include <QUuid>

#include <cstring>

namespace {

constexpr int kSavePathBuffer = 2160;

} // namespace

EngineLibrary::EngineLibrary()
{
    // The dynamic loader hands back an already loaded library when asked for the same file again,
    // global state included. A copy under a unique name is a different file, so it starts with its
    // own fresh state.
    const QString original = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so");
    const QString copy = m_copyDir.filePath(
        QStringLiteral("libgrabhiveutil-%1.so").arg(QUuid::createUuid().toString(QUuid::Id128)));
    if (!QFile::copy(original, copy)) {
        m_error = QStringLiteral("cannot copy %1").arg(original);
        return;
    }
    m_library.setFileName(copy);
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return;
    }
    bind(&downloadFile, "downloadFile");
    bind(&pauseDownload, "pauseDownload");
    bind(&goonDownload, "goonDownload");
    bind(&cancelDownoad, "cancelDownoad");
    bind(&stopDownload, "stopDownload");
    bind(&setHightSpeedDownload, "setHightSpeedDownload");
    bind(&terminationAll, "terminationAll");
    bind(&unzipfile, "unzipfile");
    bind(&checkUpdateYoutbueDl, "checkUpdateYoutbueDl");
    bind(&parseUtubedlUrl, "parseUtubedlUrl");
    bind(&requestFromRemoteWwebServer, "requestFromRemoteWwebServer");
    bind(&setProxyServer, "setProxyServer");
    bind(&search, "search");
    bind(&associate, "associate");
    bind(&associateHistory, "associateHistory");
    bind(&saveAssociateHistory, "saveAssociateHistory");
    bind(&eraseAssociateHistory, "eraseAssociateHistory");
    bind(&setDownloadTask, "setDownloadTask");
    bind(&parseUrl, "parseUrl");
    bind(&rsaEncrypt, "rsaEncrypt");
    bind(&rsaDecrypt, "rsaDecrypt");
    bind(&performRemoteUrl, "performRemoteUrl");
    bind(&getMediaDuration, "getMediaDuration");
    bind(&isSearchlistUrl, "isSearchlistUrl");
    bind(&isSearchMixedUlr, "isSearchMixedUlr");
    bind(&isUrlInSupportedSites, "isUrlInSupportedSites");
    bind(&convertSubtitleToLyrics, "convertSubtitleToLyrics");
    bind(&convertVideoToMp3, "convertVideoToMp3");
    bind(&isLoginCookiesTagMatched, "isLoginCookiesTagMatched");
    bind(&setMediaMetadatas, "setMediaMetadatas");
    bind(&m_setDownloading, "setDownloadingCallback");
    bind(&m_setBegin, "setDownloadBeginCallback");
    bind(&m_setDone, "setDownloadDoneCallback");
    bind(&m_setOperateState, "setDownloadOperateStateCallback");
    bind(&m_setParseReply, "setParseUtubedlUrlCallback");
    bind(&m_setRequestReply, "setRequestFromRemoteWwebServerCallback");
    bind(&m_setSearchReply, "setSearchResultCallback");
    bind(&m_setAssociate, "setAssociateCallback");
    bind(&m_setAssociateHistory, "setAssociateHistoryCallback");
    bind(&m_setPerformRemote, "setPerformRemoteUrlCallback");
    bind(&m_setConvertProgress, "setConvertProgressCallback");
    bind(&m_setLyrics, "setConvertSubtitleToLyricsCallback");
    bind(&m_setVideoToMp3, "setConvertVideoToMp3Callback");
    bind(&m_setSitesLogin, "setSitesLoginUrlInfoCallback");
    // Bound after the setters to keep the program's order, although the header declares it with
    // the other entry points.
    bind(&clearBatchParse, "clearBatchParse");
    // bind only collects failures, so one message names every missing export. The check must
    // precede registerCallbacks, which calls the setters without testing them for null.
    if (!m_missing.isEmpty()) {
        m_error = QStringLiteral("missing exports: ") + m_missing.join(QLatin1Char(' '));
        return;
    }
    registerCallbacks();
    m_loaded = true;
}

EngineLibrary::~EngineLibrary()
{
    // After a failed load terminationAll may still be null, so it is called only for a fully bound
    // engine.
    if (m_loaded)
        terminationAll();
}

template<typename Function>
void EngineLibrary::bind(Function *slot, const char *name)
{
    *slot = reinterpret_cast<Function>(m_library.resolve(name));
    // The pointer type comes from the declaration in grabhiveutil.h; the lookup goes by name alone
    // and cannot detect a different signature.
    if (!*slot)
        m_missing.append(QString::fromLatin1(name));
}

void EngineLibrary::registerCallbacks()
{
    // From here on the engine can report. All instances share one recorder and events carry no
    // engine mark, so two live engines would mix their ids.
    m_setDownloading(&EngineEvents::onDownloading);
    m_setBegin(&EngineEvents::onBegin);
    m_setDone(&EngineEvents::onDone);
    m_setOperateState(&EngineEvents::onOperateState);
    m_setParseReply(&EngineEvents::onParseReply);
    m_setRequestReply(&EngineEvents::onRequestReply);
    m_setSearchReply(&EngineEvents::onSearchReply);
    m_setAssociate(&EngineEvents::onAssociate);
    m_setAssociateHistory(&EngineEvents::onAssociateHistory);
    m_setPerformRemote(&EngineEvents::onPerformRemote);
    m_setConvertProgress(&EngineEvents::onConvertProgress);
    m_setLyrics(&EngineEvents::onLyrics);
    m_setVideoToMp3(&EngineEvents::onVideoToMp3);
    m_setSitesLogin(&EngineEvents::onSitesLogin);
}

int EngineLibrary::download(const QString &url, const QString &savePath, bool highSpeed, int flags, int quality,
                            const QByteArray &extra)
{
    QByteArray buffer(kSavePathBuffer, '\0');
    const QByteArray path = savePath.toLocal8Bit();
    // Copies at most 2159 bytes, so the last byte stays zero and the path is always terminated: a
    // 20-byte path is followed by 2140 zeros, and a 3000-byte one is cut to 2159.
    std::memcpy(buffer.data(), path.constData(), static_cast<size_t>(std::min<int>(path.size(), kSavePathBuffer - 1)));
    // The converted URL and the path buffer live only until this call returns. An empty extra
    // still passes a valid pointer to a terminating zero, not null.
    return downloadFile(url.toUtf8().constData(), buffer.data(), highSpeed, flags, quality, extra.constData());
}
