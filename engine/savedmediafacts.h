#pragma once

#include <QString>

// What a saved media file says of itself, read with one ffprobe: its length, its title, artist, album and track
// tags, its audio bit rate, its picture height and its cover. Blocks on a child process or the disk; for threads
// that may wait.
struct SavedMediaFacts
{
    int seconds = 0; // whole seconds of sound or picture; 0 when unknown or not media
    QString title;
    QString artist;
    QString album;
    QString track;
    int audioKbps = 0;
    int videoHeight = 0; // 0 for sound only; a cover picture is no video
    int coverStream = -1; // the stream index of its attached picture; -1 without one

    static SavedMediaFacts read(const QString &path);
    // The facts the engine's conversion handed in the file `handed` when they are of the file at `path` as it is
    // now (no one changed it since), else read. The conversion knows them, and a probe costs most of a second.
    static SavedMediaFacts of(const QString &path, const QString &handed);
    // False, leaving `facts` as it was, where nothing was handed for the file as it is now.
    static bool readHanded(const QString &path, const QString &handed, SavedMediaFacts *facts);
    // The tool beside the program, else the one on the path.
    static QString toolProgram(const QString &name);
};
