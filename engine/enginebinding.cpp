/*
 * Loads the engine library from one exact file and fills a table of function pointers by name.
 * load() first drops the results of an earlier call, then resolves every name while resolve()
 * collects the required ones not found, and only then decides. The table is thus either complete
 * but for its optional entries, or entirely null.
 */
#include "enginebinding.h"

#include <QFileInfo>

bool EngineBinding::load(const QString &path)
{
    // Reset before anything can fail, so a second load() that fails leaves no pointers or missing
    // names from the first.
    m_exports = Exports();
    m_missing.clear();
    m_usable = false;
    // Only the exact file given: a bare name would let the loader search other folders.
    m_library.setFileName(QFileInfo(path).absoluteFilePath());
    // On this exit the missing list stays empty, since no name was looked up; only the error text
    // tells the reason.
    if (!m_library.load()) {
        m_error = QStringLiteral("The download engine could not be loaded from %1: %2")
                      .arg(m_library.fileName(), m_library.errorString());
        return false;
    }
    Exports &e = m_exports;
    // The order of these calls is the order of names in missingExports() and in the error text.
    resolve(&e.downloadFile, "downloadFile");
    resolve(&e.pauseDownload, "pauseDownload");
    resolve(&e.goonDownload, "goonDownload");
    // The strings must match the library's exported names letter for letter, odd spellings
    // included; a corrected spelling here would count as a missing function.
    resolve(&e.cancelDownoad, "cancelDownoad");
    resolve(&e.stopDownload, "stopDownload");
    resolve(&e.setHightSpeedDownload, "setHightSpeedDownload");
    resolve(&e.terminationAll, "terminationAll");
    resolve(&e.unzipfile, "unzipfile");
    resolve(&e.checkUpdateYoutbueDl, "checkUpdateYoutbueDl");
    resolve(&e.parseUtubedlUrl, "parseUtubedlUrl");
    resolve(&e.requestFromRemoteWwebServer, "requestFromRemoteWwebServer");
    resolve(&e.setProxyServer, "setProxyServer");
    resolve(&e.search, "search");
    resolve(&e.associate, "associate");
    resolve(&e.associateHistory, "associateHistory");
    resolve(&e.saveAssociateHistory, "saveAssociateHistory");
    resolve(&e.eraseAssociateHistory, "eraseAssociateHistory");
    resolve(&e.setDownloadTask, "setDownloadTask");
    resolve(&e.parseUrl, "parseUrl");
    resolve(&e.rsaEncrypt, "rsaEncrypt");
    resolve(&e.rsaDecrypt, "rsaDecrypt");
    resolve(&e.performRemoteUrl, "performRemoteUrl");
    resolve(&e.getMediaDuration, "getMediaDuration");
    resolve(&e.isSearchlistUrl, "isSearchlistUrl");
    resolve(&e.isSearchMixedUlr, "isSearchMixedUlr");
    resolve(&e.isUrlInSupportedSites, "isUrlInSupportedSites");
    resolve(&e.convertSubtitleToLyrics, "convertSubtitleToLyrics");
    resolve(&e.convertVideoToMp3, "convertVideoToMp3");
    // Not required: when the library lacks it the slot stays null and load() still succeeds, so a
    // caller must test the pointer first. The same holds for linkTroubleCode below.
    resolve(&e.isLoginCookiesTagMatched, "isLoginCookiesTagMatched", false);
    resolve(&e.setMediaMetadatas, "setMediaMetadatas");
    resolve(&e.linkTroubleCode, "linkTroubleCode", false);
    resolve(&e.setDownloadingCallback, "setDownloadingCallback");
    resolve(&e.setDownloadBeginCallback, "setDownloadBeginCallback");
    resolve(&e.setDownloadDoneCallback, "setDownloadDoneCallback");
    resolve(&e.setDownloadOperateStateCallback, "setDownloadOperateStateCallback");
    resolve(&e.setParseUtubedlUrlCallback, "setParseUtubedlUrlCallback");
    resolve(&e.setRequestFromRemoteWwebServerCallback, "setRequestFromRemoteWwebServerCallback");
    resolve(&e.setSearchResultCallback, "setSearchResultCallback");
    resolve(&e.setAssociateCallback, "setAssociateCallback");
    resolve(&e.setAssociateHistoryCallback, "setAssociateHistoryCallback");
    resolve(&e.setPerformRemoteUrlCallback, "setPerformRemoteUrlCallback");
    resolve(&e.setConvertProgressCallback, "setConvertProgressCallback");
    resolve(&e.setConvertSubtitleToLyricsCallback, "setConvertSubtitleToLyricsCallback");
    resolve(&e.setConvertVideoToMp3Callback, "setConvertVideoToMp3Callback");
    resolve(&e.setSitesLoginUrlInfoCallback, "setSitesLoginUrlInfoCallback");
    resolve(&e.clearBatchParse, "clearBatchParse");
    // Checked after all lookups, so the message names every missing function at once and not just
    // the first.
    if (!m_missing.isEmpty()) {
        m_error = QStringLiteral("The download engine %1 lacks these functions: %2")
                      .arg(m_library.fileName(), m_missing.join(QStringLiteral(", ")));
        // The functions that were found are dropped too, so nobody can call into half an engine.
        // The library itself is not unloaded.
        m_exports = Exports();
        return false;
    }
    m_error.clear();
    m_usable = true;
    return true;
}

// The slot's type supplies the signature for the cast. The lookup compares names only, so a
// library built with other parameters would still resolve; the declarations in the engine's header
// must match it. The definition can stay in this source file because load() is the only user.
template<typename Function> void EngineBinding::resolve(Function *slot, const char *name, bool required)
{
    *slot = reinterpret_cast<Function>(m_library.resolve(name));
    if (!*slot && required)
        m_missing.append(QString::fromLatin1(name));
}
