/*
 * Gives library tests entries that exist both as database rows and as files on disk. The
 * constructor prepares configuration, database and download location, and isValid() must be true
 * before add() is used. add() then writes the file, inserts its row and returns the item as the
 * database reads it back.
 */
#include "librarytestenv.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

namespace {

// Tests bits, so a kind combined with further flags still finds its folder; other kinds get an
// empty string and land directly in the download location.
QString subFolderOf(int kind)
{
    if (kind & LibraryItem::KindMusic)
        return QStringLiteral("music/");
    if (kind & LibraryItem::KindVideo)
        return QStringLiteral("video/");
    return QString();
}

bool writeFile(const QString &path, const QString &format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Pictures are really encoded so that they can be decoded; save() picks the encoder from the
    // path's suffix, not from `format`.
    if (format == QLatin1String("jpg") || format == QLatin1String("png")) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        return picture.save(path);
    }
    QFile file(path);
    // The 4096 bytes match the filesize that add() stores.
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096;
}

} // namespace

LibraryTestEnv::LibraryTestEnv()
{
    if (!m_home.isValid() || !loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)))
        return;
    Database::instance();
    // The trailing slash matters: add() appends the relative path directly.
    m_folder = m_home.path() + QStringLiteral("/Downloads/Tunebrook/");
    m_locationId = StoragePath::instance()->setGlobalLocation(m_folder);
    m_valid = m_locationId > 0;
}

LibraryItemPtr LibraryTestEnv::add(const LibraryFile &file)
{
    // The number is used up even when add() fails. It is stored as insert_time and is what
    // libraryItemById() looks up.
    const int fileId = m_nextFileId++;
    const QString name = file.name.isEmpty() ? QStringLiteral("file %1.%2").arg(fileId).arg(file.format) : file.name;
    const QString relative = subFolderOf(file.kind) + name;
    if (!file.missing && !writeFile(m_folder + relative, file.format))
        return {};
    const bool stored = Database::instance()->exec(
        QStringLiteral("INSERT INTO library(insert_time, title, filesize, downloadUrl, sourceUrl, format, duration, "
                       "medialocation, state, locationId, relativepath, snapshot, favicon, quality, has_cc, "
                       "show_snapshot, meta, createtm) VALUES (?, ?, 4096, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "'2026-03-04 05:06:07')"),
        { fileId, file.title, QStringLiteral("https://page.example/watch?v=%1").arg(fileId), file.format, file.duration,
          file.kind, file.state, m_locationId, relative, file.snapshot, file.favicon, file.quality, file.hasCc,
          file.showSnapshot, file.meta });
    return stored ? Database::instance()->libraryItemById(fileId) : LibraryItemPtr();
}

void LibraryTestEnv::clear()
{
    // Files on disk and m_nextFileId stay, so generated names never repeat.
    Database::instance()->exec(QStringLiteral("DELETE FROM library"));
    Database::instance()->exec(QStringLiteral("DELETE FROM playlist"));
}
