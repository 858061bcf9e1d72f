/*
 * Makes the input pictures and result objects for the result tests and saves screenshots of their
 * widgets; the functions share no state.
 */
#include "resultsfixture.h"


#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace resultsfixture {

// JPEG is lossy, so a test should compare colours within a margin and not exactly.
QByteArray jpegBytes(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

bool saveGrab(QWidget *widget, const QString &name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
    // The picture is taken only once the folder exists; mkpath() also succeeds when it was there
    // before.
    return folder.mkpath(QStringLiteral(".")) && widget->grab().save(folder.filePath(name));
}

QJsonObject result(int uuid, const QString &title, const QString &url, const QString &duration)
{
    // One number serves as id, row and, when no url is given, the video id in the address, so
    // different numbers give different results.
    return QJsonObject { { "uuid", uuid },
                         { "row", uuid },
                         { "title", title },
                         { "url", url.isEmpty() ? QStringLiteral("https://www.youtube.com/watch?v=%1").arg(uuid) : url },
                         { "duration", duration },
                         { "bit", 2 },
                         { "viewCount", "12K" },
                         { "creator", "Demo Channel" },
                         { "publishedAt", "2 years ago" },
                         { "searchType", "Videos" },
                         { "isChecked", true } };
}

} // namespace resultsfixture
