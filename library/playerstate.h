#pragma once

#include <QString>

#include <optional>

// The player's last state as kept in "curnMusic.data": five big-endian signed 32-bit integers, 20 bytes, no header.
struct PlayerState
{
    static constexpr int kFileSize = 20;

    int fileId = -1;
    int position = 0; // ms
    int duration = 0; // ms
    int mode = 1;     // 1 Loop, 2 Shuffle, 3 Repeat
    int volume = 50;  // 0..100

    // Nothing for a missing, unreadable or short file; mode and volume come back within their ranges.
    static std::optional<PlayerState> read(const QString &path);
    // Replaces the file in one step; false when it could not be written.
    bool write(const QString &path) const;
};
