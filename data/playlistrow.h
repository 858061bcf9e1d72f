#pragma once

#include <QSharedPointer>
#include <QString>

// One queued file of the player, as read from the play queue joined with the library.
struct PlaylistRow
{
    int id = -1; // row id in table "playlist"
    int fileId = -1;
    int categoryId = 1;
    QString path; // location folder + relative path
    QString title;
    QString duration;
    bool playable = true; // cleared by the player when the file fails to play
};

using PlaylistRowPtr = QSharedPointer<PlaylistRow>;
