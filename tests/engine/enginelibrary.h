/*
 * Gives tests a typed handle on one loaded engine: public function pointers named after the
 * exports, plus download as a convenience over downloadFile. All pointers start null and are
 * filled by the constructor, so isLoaded must be checked before any of them is called. The
 * callback setters stay private because the constructor calls them itself, tying each engine to
 * the shared EngineEvents recorder. Destroying the object shuts a loaded engine down.
 */
#pragma once

#include "grabhiveutil.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Loads libgrabhiveutil.so the way the program does: QLibrary, all 45 exports bound by name in the program's
// order, then the fourteen callback setters called once each, in order, with EngineEvents' functions.
// Each instance loads a private copy of the file, so every test gets an engine in its first-load state.
class EngineLibrary final
{
public:
    // Reports failure through isLoaded and errorString instead of throwing.
    EngineLibrary();
    ~EngineLibrary();

    // A copy would hold the same engine, and each of the two destructors would call terminationAll
    // on it.
    EngineLibrary(const EngineLibrary &) = delete;
    EngineLibrary &operator=(const EngineLibrary &) = delete;

    bool isLoaded() const { return m_loaded; }
    QString errorString() const { return m_error; }
    // Stays empty when copying or loading fails, since no export has been looked up by then; an
    // empty list alone does not mean success.
    QStringList missingExports() const { return m_missing; }

    // downloadFile with the program's zero-filled 2160-byte save-path buffer and its extra JSON text.
    int download(const QString &url, const QString &savePath, bool highSpeed = false, int flags = 0,
                 int quality = 0, const QByteArray &extra = QByteArray());

    // decltype takes the type from the global declaration without using the function, so the tests
    // need not link against the library. The leading :: is needed because the member has the same
    // name.
    decltype(&::downloadFile) downloadFile = nullptr;
    decltype(&::pauseDownload) pauseDownload = nullptr;
    decltype(&::goonDownload) goonDownload = nullptr;
    decltype(&::cancelDownoad) cancelDownoad = nullptr;
    decltype(&::stopDownload) stopDownload = nullptr;
    decltype(&::setHightSpeedDownload) setHightSpeedDownload = nullptr;
    decltype(&::terminationAll) terminationAll = nullptr;
    decltype(&::unzipfile) unzipfile = nullptr;
    decltype(&::checkUpdateYoutbueDl) checkUpdateYoutbueDl = nullptr;
    decltype(&::parseUtubedlUrl) parseUtubedlUrl = nullptr;
    decltype(&::requestFromRemoteWwebServer) requestFromRemoteWwebServer = nullptr;
    decltype(&::setProxyServer) setProxyServer = nullptr;
    decltype(&::search) search = nullptr;
    decltype(&::associate) associate = nullptr;
    decltype(&::associateHistory) associateHistory = nullptr;
    decltype(&::saveAssociateHistory) saveAssociateHistory = nullptr;
    decltype(&::eraseAssociateHistory) eraseAssociateHistory = nullptr;
    decltype(&::setDownloadTask) setDownloadTask = nullptr;
    decltype(&::parseUrl) parseUrl = nullptr;
    decltype(&::rsaEncrypt) rsaEncrypt = nullptr;
    decltype(&::rsaDecrypt) rsaDecrypt = nullptr;
    decltype(&::performRemoteUrl) performRemoteUrl = nullptr;
    decltype(&::getMediaDuration) getMediaDuration = nullptr;
    decltype(&::isSearchlistUrl) isSearchlistUrl = nullptr;
    decltype(&::isSearchMixedUlr) isSearchMixedUlr = nullptr;
    decltype(&::isUrlInSupportedSites) isUrlInSupportedSites = nullptr;
    decltype(&::convertSubtitleToLyrics) convertSubtitleToLyrics = nullptr;
    decltype(&::convertVideoToMp3) convertVideoToMp3 = nullptr;
    decltype(&::isLoginCookiesTagMatched) isLoginCookiesTagMatched = nullptr;
    decltype(&::setMediaMetadatas) setMediaMetadatas = nullptr;
    decltype(&::clearBatchParse) clearBatchParse = nullptr;

private:
    // Function is deduced from the slot, so each pointer gets its own type. The body is in the
    // source file, so bind can only be used there.
    template<typename Function>
    void bind(Function *slot, const char *name);
    void registerCallbacks();

    // Declared before m_library and so destroyed after it; its destruction deletes the copied
    // file.
    QTemporaryDir m_copyDir;
    QLibrary m_library;
    // Set as the very last step of construction, when every pointer is bound and the callbacks are
    // registered.
    bool m_loaded = false;
    QString m_error;
    QStringList m_missing;

    // Used once each, by registerCallbacks; a missing one fails the load just as a missing entry
    // point does.
    decltype(&::setDownloadingCallback) m_setDownloading = nullptr;
    decltype(&::setDownloadBeginCallback) m_setBegin = nullptr;
    decltype(&::setDownloadDoneCallback) m_setDone = nullptr;
    decltype(&::setDownloadOperateStateCallback) m_setOperateState = nullptr;
    decltype(&::setParseUtubedlUrlCallback) m_setParseReply = nullptr;
    decltype(&::setRequestFromRemoteWwebServerCallback) m_setRequestReply = nullptr;
    decltype(&::setSearchResultCallback) m_setSearchReply = nullptr;
    decltype(&::setAssociateCallback) m_setAssociate = nullptr;
    decltype(&::setAssociateHistoryCallback) m_setAssociateHistory = nullptr;
    decltype(&::setPerformRemoteUrlCallback) m_setPerformRemote = nullptr;
    decltype(&::setConvertProgressCallback) m_setConvertProgress = nullptr;
    decltype(&::setConvertSubtitleToLyricsCallback) m_setLyrics = nullptr;
    decltype(&::setConvertVideoToMp3Callback) m_setVideoToMp3 = nullptr;
    decltype(&::setSitesLoginUrlInfoCallback) m_setSitesLogin = nullptr;
};
