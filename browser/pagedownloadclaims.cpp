#include "pagedownloadclaims.h"

#include "data/storagepath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <sys/stat.h>

namespace {

// A record lists the downloads of one run; anything larger is not one of ours.
constexpr qint64 kMaxRecordSize = 1024 * 1024;
const char kPathKey[] = "path";
const char kMadeFileKey[] = "madeFile";
const char kNameKey[] = "name";
const char kPartKey[] = "part";
const char kInodeKey[] = "inode";
const char kSizeKey[] = "size";
const char kModifiedKey[] = "modified";

using Claim = PageDownloadClaims::Claim;
using Stamp = PageDownloadClaims::Stamp;

QJsonObject stampObject(const Stamp &stamp)
{
    return { { QLatin1String(kInodeKey), double(stamp.inode) },
             { QLatin1String(kSizeKey), double(stamp.size) },
             { QLatin1String(kModifiedKey), double(stamp.modifiedMs) } };
}

Stamp stampFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    Stamp stamp;
    stamp.inode = qint64(object.value(QLatin1String(kInodeKey)).toDouble(-1));
    stamp.size = qint64(object.value(QLatin1String(kSizeKey)).toDouble(-1));
    stamp.modifiedMs = qint64(object.value(QLatin1String(kModifiedKey)).toDouble(-1));
    return stamp;
}

// The claims a record lists; false when it is not a record of ours (then nothing of it is acted on).
bool readRecord(const QString &recordPath, QMap<QString, Claim> *claims)
{
    const QFileInfo info(recordPath);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(recordPath);
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxRecordSize || !file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        const QString path = object.value(QLatin1String(kPathKey)).toString();
        if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
            return false;
        Claim claim;
        claim.madeFile = object.value(QLatin1String(kMadeFileKey)).toBool();
        claim.unstamped = !object.contains(QLatin1String(kNameKey)) && !object.contains(QLatin1String(kPartKey));
        claim.name = stampFrom(object.value(QLatin1String(kNameKey)));
        claim.part = stampFrom(object.value(QLatin1String(kPartKey)));
        claims->insert(path, claim);
    }
    return true;
}

// The name lies in one of the folders, or below one, links resolved.
bool isUnder(const QString &path, const QStringList &folders)
{
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (parent.isEmpty())
        return false;
    for (const QString &folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && (parent == canonical || parent.startsWith(canonical + QLatin1Char('/'))))
            return true;
    }
    return false;
}

// The empty file a download made to hold its name, as written down. A record of an earlier version kept no stamp,
// so it cannot show that any file is its own: the user's empty file looks just the same.
bool isOurName(const Stamp &now, const Claim &claim)
{
    if (!claim.madeFile || claim.unstamped || now.inode < 0 || now.size != 0)
        return false;
    return now.inode == claim.name.inode && now.modifiedMs == claim.name.modifiedMs;
}

// The same part as written down, grown since by the browser at most; an earlier version's part is never taken. A
// part not yet written down (the run ended as its download began) is taken beside a name of the download's own as
// written down: that file was made by this program's run, so the record is that run's.
bool isOurPart(const Stamp &now, const Claim &claim, bool ourName)
{
    if (now.inode < 0 || claim.unstamped)
        return false;
    if (claim.part.inode < 0)
        return ourName;
    return now.inode == claim.part.inode && now.size >= claim.part.size && now.modifiedMs >= claim.part.modifiedMs;
}

bool isThere(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// What lies at a claim's name that a download of this program could have left there: anything but a file with
// content (the finished download, or the user's own file the download was to replace), when it made the name.
bool leftoverAtName(const QString &path, const Claim &claim)
{
    if (!claim.madeFile || !isThere(path))
        return false;
    const Stamp now = PageDownloadClaims::stampOf(path);
    return now.inode < 0 || now.size == 0;
}

// What is still there of a claim after the start: the part and what may be a leftover at the name.
void noteLeft(const QString &path, const Claim &claim, QStringList *left)
{
    if (leftoverAtName(path, claim))
        left->append(path);
    const QString part = PageDownloadClaims::partPath(path);
    if (isThere(part))
        left->append(part);
}

// What the downloads of the last run left, removed where the record shows it is theirs: a claim is gone once
// nothing of it is left, kept (stamped anew) while what is ours cannot go, and foreign, all of it left alone, when
// it lies outside the folders or anything at its names is not as written down.
PageDownloadClaims::Sweep sweepLeftovers(const QMap<QString, Claim> &claims, const QStringList &folders)
{
    PageDownloadClaims::Sweep sweep;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
        const QString &path = it.key();
        const QString part = PageDownloadClaims::partPath(path);
        const bool ourName = isOurName(PageDownloadClaims::stampOf(path), it.value());
        const bool ourPart = isOurPart(PageDownloadClaims::stampOf(part), it.value(), ourName);
        if (!isUnder(path, folders) || (isThere(part) && !ourPart) || (leftoverAtName(path, *it) && !ourName)) {
            sweep.foreign.append(path);
            noteLeft(path, *it, &sweep.left);
            continue;
        }
        if (ourPart && QFile::remove(part))
            sweep.removed.append(part);
        else if (ourPart)
            QFile(part).resize(0); // its bytes at least are given back
        if (ourName && QFile::remove(path))
            sweep.removed.append(path);
        noteLeft(path, *it, &sweep.left);
        Claim left = it.value();
        left.unstamped = false;
        left.name = PageDownloadClaims::stampOf(path);
        left.part = PageDownloadClaims::stampOf(part);
        if (left.part.inode >= 0 || (ourName && left.name.inode >= 0))
            sweep.kept.insert(path, left);
    }
    return sweep;
}

// The folders page downloads are saved to: the program's download folders.
QStringList downloadFolders()
{
    QStringList folders { StoragePath::defaultDownloadFolder(), StoragePath::storageFolder() };
    // Known once the library is open; before, the save question has not been asked either.
    if (StoragePath::instance()->currentLocationId() >= 0)
        folders.append(StoragePath::instance()->currentLocationOrDownloads(false));
    return folders;
}

} // namespace

PageDownloadClaims &PageDownloadClaims::instance()
{
    static PageDownloadClaims claims;
    return claims;
}

PageDownloadClaims::~PageDownloadClaims()
{
    if (m_sweep.valid())
        m_sweep.wait();
}

QString PageDownloadClaims::partPath(const QString &path)
{
    return path + QStringLiteral(".download");
}

PageDownloadClaims::Stamp PageDownloadClaims::stampOf(const QString &path)
{
    struct stat status {};
    Stamp stamp;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return stamp;
    stamp.inode = qint64(status.st_ino);
    stamp.size = qint64(status.st_size);
    stamp.modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return stamp;
}

void PageDownloadClaims::open(const QString &recordPath, const QStringList &folders)
{
    settle();
    m_recordPath = recordPath;
    m_folders = folders;
    m_claims.clear();
    if (!readRecord(recordPath, &m_claims)) {
        m_claims.clear();
        setAside(QStringLiteral("did not read, so the start removed nothing of what it names"));
    }
    if (m_claims.isEmpty())
        return;
    m_sweepDue = true;
    // Once the start is through, when the download folder the user chose is known too.
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, [] { PageDownloadClaims::instance().startSweep(); });
    else
        startSweep();
}

void PageDownloadClaims::startSweep()
{
    if (!std::exchange(m_sweepDue, false))
        return;
    m_sweep = std::async(std::launch::async,
                         [claims = m_claims, folders = m_folders.isEmpty() ? downloadFolders() : m_folders] {
                             Sweep sweep = sweepLeftovers(claims, folders);
                             // Taken in on the GUI thread once the removal is done, even when no download asks first.
                             if (QCoreApplication *app = QCoreApplication::instance())
                                 QMetaObject::invokeMethod(
                                     app, [] { PageDownloadClaims::instance().settle(); }, Qt::QueuedConnection);
                             return sweep;
                         });
}

void PageDownloadClaims::settle()
{
    startSweep();
    if (!m_sweep.valid())
        return;
    const Sweep sweep = m_sweep.get();
    const auto listed = [](const QStringList &paths) {
        return paths.isEmpty() ? QStringLiteral("nothing") : paths.join(QStringLiteral(", "));
    };
    const QString outcome
        = QStringLiteral("the start removed %1 and left %2").arg(listed(sweep.removed), listed(sweep.left));
    if (!sweep.foreign.isEmpty())
        setAside(QStringLiteral("names files it cannot show are its own (%1): %2")
                     .arg(sweep.foreign.join(QStringLiteral(", ")), outcome));
    else if (!sweep.removed.isEmpty() || !sweep.left.isEmpty())
        qInfo().noquote() << "The record of page downloads:" << outcome;
    m_claims = sweep.kept;
    write();
}

void PageDownloadClaims::setAside(const QString &why) const
{
    const QString aside = m_recordPath + QStringLiteral(".damaged");
    QFile::remove(aside);
    QFile::rename(m_recordPath, aside);
    qWarning().noquote() << QStringLiteral("The record of page downloads %1; set aside as %2").arg(why, aside);
}

void PageDownloadClaims::claim(const QString &path, bool madeFile)
{
    settle();
    Claim claim;
    claim.madeFile = madeFile;
    claim.name = stampOf(path);
    m_claims.insert(path, claim);
    write();
}

void PageDownloadClaims::notePart(const QString &path)
{
    auto it = m_claims.find(path);
    if (it == m_claims.end())
        return;
    it->part = stampOf(partPath(path));
    write();
}

void PageDownloadClaims::end(const QString &path, bool madeFile)
{
    settle();
    if (removeLeftovers(path, madeFile)) {
        m_claims.remove(path);
    } else {
        Claim &claim = m_claims[path];
        claim.madeFile = madeFile;
        claim.name = stampOf(path);
        claim.part = stampOf(partPath(path));
    }
    write();
}

bool PageDownloadClaims::removeLeftovers(const QString &path, bool madeFile)
{
    const QString part = partPath(path);
    if (QFileInfo(part).isFile() && !QFile::remove(part))
        QFile(part).resize(0); // its bytes at least are given back
    if (madeFile && QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        QFile::remove(path);
    const bool emptyLeft = madeFile && QFileInfo(path).isFile() && QFileInfo(path).size() == 0;
    return !QFileInfo::exists(part) && !emptyLeft;
}

// The whole record anew under a temporary name moved over the old one: a link planted at either name is replaced,
// never followed.
void PageDownloadClaims::write() const
{
    if (m_recordPath.isEmpty())
        return;
    if (m_claims.isEmpty()) {
        QFile::remove(m_recordPath);
        return;
    }
    QJsonArray claims;
    for (auto it = m_claims.cbegin(); it != m_claims.cend(); ++it) {
        claims.append(QJsonObject { { QLatin1String(kPathKey), it.key() },
                                    { QLatin1String(kMadeFileKey), it->madeFile },
                                    { QLatin1String(kNameKey), stampObject(it->name) },
                                    { QLatin1String(kPartKey), stampObject(it->part) } });
    }
    const QString temporary = m_recordPath + QStringLiteral(".new");
    QFile::remove(temporary);
    QDir().mkpath(QFileInfo(m_recordPath).absolutePath());
    QFile file(temporary);
    const QByteArray text = QJsonDocument(claims).toJson(QJsonDocument::Compact);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text) == text.size();
    file.close();
    if (!written
        || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_recordPath).constData()) != 0) {
        QFile::remove(temporary);
        qWarning().noquote() << "The record of page downloads could not be written:" << m_recordPath;
    }
}
