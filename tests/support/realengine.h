#pragma once

#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "ytdlpstandin.h"

#include <QDebug>

// The yt-dlp the engine of this build runs: the real one for loopback links, a stand-in for every other link.
inline YtDlpStandIn realEngineYtDlp()
{
    return YtDlpStandIn(StoragePath::dataLocation() + QStringLiteral(".hive/"));
}

// The engine library of this build, its downloader pointed at the bundled Python; false, with the reason in the
// log, when it does not load. For tests that link the engine.
inline bool loadRealEngine()
{
    if (!realEngineYtDlp().install()) {
        qWarning() << "the yt-dlp stand-in could not be installed";
        return false;
    }
    Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
    Grabhiveutil *engine = Grabhiveutil::instance();
    if (!engine->isLoaded()) {
        qWarning() << "engine:" << engine->loadError();
        return false;
    }
    engine->checkUpdateYoutubeDl(StoragePath::dataLocation() + QLatin1Char('"')
                                 + QStringLiteral(TUNEBROOK_PROGRAM_DIR "/python3.zip"));
    return true;
}

// Ends the engine's threads; a harness calls it before its test home puts the environment back, since a setenv
// while an engine thread is inside getenv reads freed memory.
inline void stopRealEngine()
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    if (engine->isLoaded())
        engine->terminationAll();
}
