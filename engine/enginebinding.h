/*
 * Declares a table of typed function pointers into the engine library and the class that fills it.
 * The types come from the engine's own header, while the addresses come from the library file at
 * run time. The order of use is load(), then isUsable(), then calls through exports(); after a
 * failed load, errorString() and missingExports() tell what went wrong. No lock guards these
 * members, so load() must not run while another thread reads them.
 */
#pragma once

#include "grabhiveutil/grabhiveutil.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

// The engine library and its 45 entry points, resolved by name in the engine's binding order. Nothing here
// calls the engine; a library that fails to load, or lacks an export other than the login-cookie test,
// leaves the binding unusable with a message that says why.
class EngineBinding final
{
public:
    // Each member has the name and type of the engine function it points to. A new entry needs a
    // line here and a matching resolve() call in load(), otherwise it stays null even in a usable
    // binding.
    struct Exports
    {
        // The leading "::" picks the global function and not the member being declared. decltype
        // does not evaluate its operand, so the program needs no link-time reference to the
        // engine. The null defaults are what let load() clear the table by assigning Exports().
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
        // May be null in a usable binding, as may linkTroubleCode; the other entries are set
        // whenever isUsable() is true.
        decltype(&::isLoginCookiesTagMatched) isLoginCookiesTagMatched = nullptr;
        decltype(&::setMediaMetadatas) setMediaMetadatas = nullptr;
        decltype(&::linkTroubleCode) linkTroubleCode = nullptr;
        decltype(&::setDownloadingCallback) setDownloadingCallback = nullptr;
        decltype(&::setDownloadBeginCallback) setDownloadBeginCallback = nullptr;
        decltype(&::setDownloadDoneCallback) setDownloadDoneCallback = nullptr;
        decltype(&::setDownloadOperateStateCallback) setDownloadOperateStateCallback = nullptr;
        decltype(&::setParseUtubedlUrlCallback) setParseUtubedlUrlCallback = nullptr;
        decltype(&::setRequestFromRemoteWwebServerCallback) setRequestFromRemoteWwebServerCallback = nullptr;
        decltype(&::setSearchResultCallback) setSearchResultCallback = nullptr;
        decltype(&::setAssociateCallback) setAssociateCallback = nullptr;
        decltype(&::setAssociateHistoryCallback) setAssociateHistoryCallback = nullptr;
        decltype(&::setPerformRemoteUrlCallback) setPerformRemoteUrlCallback = nullptr;
        decltype(&::setConvertProgressCallback) setConvertProgressCallback = nullptr;
        decltype(&::setConvertSubtitleToLyricsCallback) setConvertSubtitleToLyricsCallback = nullptr;
        decltype(&::setConvertVideoToMp3Callback) setConvertVideoToMp3Callback = nullptr;
        decltype(&::setSitesLoginUrlInfoCallback) setSitesLoginUrlInfoCallback = nullptr;
        decltype(&::clearBatchParse) clearBatchParse = nullptr;
    };

    EngineBinding() = default;
    // The QLibrary member is a QObject and cannot be copied, so a binding is passed by reference
    // or pointer.
    EngineBinding(const EngineBinding &) = delete;
    EngineBinding &operator=(const EngineBinding &) = delete;

    // Loads the library file and resolves every export. The library stays loaded for the life of the process.
    bool load(const QString &path);

    // False before the first load(), and true only once every required function was found.
    bool isUsable() const { return m_usable; }
    // Why the binding is unusable; empty when it is usable.
    QString errorString() const { return m_error; }
    // Required exports the library lacks, in binding order.
    QStringList missingExports() const { return m_missing; }
    // A reference to the live table, not a snapshot: a later load() changes what it shows, and it
    // lasts only as long as the binding.
    const Exports &exports() const { return m_exports; }

private:
    // Reports a missing required function through m_missing and not by a return value, so load()
    // can go on to the next name.
    template<typename Function> void resolve(Function *slot, const char *name, bool required = true);

    // Destroying a QLibrary does not unload the file, so addresses taken from the table stay
    // callable after the binding is gone.
    QLibrary m_library;
    Exports m_exports;
    QStringList m_missing;
    QString m_error;
    // Set last in load(), after the table is complete and the error text is cleared.
    bool m_usable = false;
};
