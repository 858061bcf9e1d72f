#pragma once

#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QDebug>

// The engine library of this build, its downloader pointed at the bundled Python; false, with the reason in the
// log, when it does not load. For tests that link the engine.
inline bool loadRealEngine()
{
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
