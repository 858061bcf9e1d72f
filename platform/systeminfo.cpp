/*
 * Describes the machine from Qt and the text files under /proc and /sys, and judges whether a
 * volume has room for a download. The file readers turn a missing file or field into empty text,
 * which the functions above them replace with a fallback, so a description is returned in any
 * case. The space check asks a replaceable source first and the real volume when none is set.
 */
#include "platform/systeminfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringList>
#include <QSysInfo>

#include <utility>

namespace {

// What a volume keeps free beside a download: a tenth of a small volume, 1 GiB of any other. The share alone would
// warn of a crash with tens of gigabytes free on a big disk.
constexpr qint64 kReserveShareDivisor = 10;
constexpr qint64 kReserveCapBytes = qint64(1) << 30;
constexpr double kBytesPerGigabyte = 1073741824.0;

// Created on first use and handed out by reference, so setVolumeSpaceSource() replaces the very
// object that freeDiskSpace() reads.
VolumeSpaceSource &volumeSpaceSource()
{
    static VolumeSpaceSource source;
    return source;
}

VolumeSpace realVolumeSpace(const QString &folder)
{
    const QStorageInfo volume(folder);
    qDebug().noquote() << volume.bytesTotal() << "bytes total" << volume.bytesAvailable() << "bytes available on"
                       << volume.displayName();
    return { volume.isValid() && volume.isReady(), volume.bytesTotal(), volume.bytesAvailable() };
}

QString readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The value after "key<blanks>:" on the first line that starts with the key.
QString fieldValue(const QString &text, const QString &key)
{
    // The key is escaped because it is matched literally, and the multiline option lets ^ and $
    // match at each line. Without a match the captured text is empty.
    const QRegularExpression line(QStringLiteral("^%1\\s*:\\s*(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

QString cpuName()
{
    const QString name = fieldValue(readProcFile(QStringLiteral("/proc/cpuinfo")), QStringLiteral("model name"));
    return name.isEmpty() ? QStringLiteral("Unknown CPU") : name;
}

QString memoryText()
{
    const QString total = fieldValue(readProcFile(QStringLiteral("/proc/meminfo")), QStringLiteral("MemTotal"));
    bool ok = false;
    // The value carries its unit, so only the part before the blank is converted: "8388608 kB"
    // gives 8.00 GB. Text that is not a number gives 0.00 GB.
    const qint64 kilobytes = total.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    return QString::asprintf("%.2f GB", ok ? kilobytes * 1024.0 / kBytesPerGigabyte : 0.0);
}

QString ueventValue(const QString &uevent, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(uevent).captured(1).trimmed();
}

// One adapter as "driver vendor:device", from the card's device uevent.
QString adapterName(const QString &cardFolder)
{
    const QString uevent = readProcFile(cardFolder + QStringLiteral("/device/uevent"));
    const QString driver = ueventValue(uevent, QStringLiteral("DRIVER"));
    const QString id = ueventValue(uevent, QStringLiteral("PCI_ID")).toLower();
    // With one part missing the other stands alone, without a blank; with both missing the result
    // is empty and gpuNames() skips the card.
    if (driver.isEmpty() || id.isEmpty())
        return driver + id;
    return driver + QLatin1Char(' ') + id;
}

QString gpuNames()
{
    const QDir drm(QStringLiteral("/sys/class/drm"));
    // Anchored at both ends, so that connectors such as "card0-HDMI-A-1" are not taken for cards.
    const QRegularExpression card(QStringLiteral("^card\\d+$"));
    QStringList names;
    for (const QString &entry : drm.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!card.match(entry).hasMatch())
            continue;
        // Two adapters with the same driver and id are listed once.
        const QString name = adapterName(drm.filePath(entry));
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names.isEmpty() ? QStringLiteral("Unknown GPU") : names.join(QStringLiteral(" | "));
}

} // namespace

QString windowsVersionText()
{
    return QSysInfo::prettyProductName() + QLatin1Char('\n');
}

QString systemNameField()
{
    return windowsVersionText().trimmed();
}

QString windowsVersionName()
{
    return {};
}

bool freeDiskSpace(const QString &path, qint64 neededBytes)
{
    // The path names the file to be written, so its folder is what gets measured:
    // "/data/music/a.mp3" asks about "/data/music".
    const QString folder = path.isEmpty() ? QDir::homePath() : QFileInfo(path).absolutePath();
    const VolumeSpaceSource &source = volumeSpaceSource();
    const VolumeSpace space = source ? source(folder) : realVolumeSpace(folder);
    // A volume that cannot be judged counts as having room.
    if (!space.valid || space.totalBytes <= 0)
        return true;
    // Rounded up: 105 bytes reserve 11. The cap takes over above 10 GiB, so a 5 GiB volume keeps
    // 512 MiB and a 100 GiB one keeps 1 GiB. With 3 GiB available on the latter, a download of 2
    // GiB just fits.
    const qint64 tenth = space.totalBytes / kReserveShareDivisor + (space.totalBytes % kReserveShareDivisor != 0);
    const qint64 reserve = qMin(kReserveCapBytes, tenth);
    // A negative size counts as nothing to download, so only the reserve is asked for.
    const qint64 needed = qMax<qint64>(0, neededBytes);
    // Compared as what is left after the download, which cannot overflow as a sum could.
    return space.availableBytes >= needed && space.availableBytes - needed >= reserve;
}

// An empty source brings back the real volume's figures.
void setVolumeSpaceSource(VolumeSpaceSource source)
{
    volumeSpaceSource() = std::move(source);
}

MachineDescription cpuGpuNames()
{
    // Filled by position, so the order must follow the struct's fields.
    return { cpuName(), memoryText(), gpuNames() };
}
