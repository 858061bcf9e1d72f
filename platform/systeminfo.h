#pragma once

#include <QString>

#include <functional>

// Facts about the machine, read on demand; nothing here fails: unreadable values give fixed fallbacks.

// The operating system as one line of text, the same for every record and report that names it.
QString windowsVersionText();
// The same without the line feed that ends it, as a field of a request or an analytics event carries it.
QString systemNameField();
// The release name matched against update requirements; empty until Linux releases are matched.
QString windowsVersionName();

// True when the volume holding `path` has room for a download of `neededBytes` (negative: not known) with a reserve
// to spare, or cannot be judged; an empty path judges the home folder's volume.
bool freeDiskSpace(const QString &path, qint64 neededBytes = -1);

struct VolumeSpace
{
    bool valid = false;
    qint64 totalBytes = 0;
    qint64 availableBytes = 0;
};
using VolumeSpaceSource = std::function<VolumeSpace(const QString &folder)>;
// Replaces where volume sizes come from; an empty source restores the real volumes.
void setVolumeSpaceSource(VolumeSpaceSource source);

struct MachineDescription
{
    QString cpu;
    QString memory;
    QString gpu;
};
MachineDescription cpuGpuNames();
