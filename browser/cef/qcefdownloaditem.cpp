#include "qcefdownloaditem.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWebEngineDownloadItem>

namespace {

QCefDownloadItem::SavePathAsker &savePathAsker()
{
    static QCefDownloadItem::SavePathAsker asker;
    return asker;
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested)
{
    if (const QCefDownloadItem::SavePathAsker &asker = savePathAsker())
        return asker(parent, caption, suggested);
    return QFileDialog::getSaveFileName(parent, caption, suggested);
}

} // namespace

void QCefDownloadItem::setSavePathAsker(SavePathAsker asker)
{
    savePathAsker() = std::move(asker);
}

QCefDownloadItem::QCefDownloadItem(QWebEngineDownloadItem *download, QWidget *dialogParent)
    : m_download(download)
    , m_dialogParent(dialogParent)
    , m_id(download->id())
    , m_suggestedName(download->downloadFileName())
{
    connect(download, &QWebEngineDownloadItem::downloadProgress, this, &QCefDownloadItem::sUpdated);
    connect(download, &QWebEngineDownloadItem::stateChanged, this, &QCefDownloadItem::sUpdated);
}

quint32 QCefDownloadItem::id() const
{
    return m_id;
}

QString QCefDownloadItem::suggestedFileName() const
{
    return m_suggestedName;
}

QString QCefDownloadItem::fullPath() const
{
    return m_download ? QDir(m_download->downloadDirectory()).filePath(m_download->downloadFileName()) : QString();
}

int QCefDownloadItem::percentComplete() const
{
    const qint64 total = totalBytes();
    return total > 0 ? int(receivedBytes() * 100 / total) : -1;
}

qint64 QCefDownloadItem::totalBytes() const
{
    return m_download ? m_download->totalBytes() : -1;
}

qint64 QCefDownloadItem::receivedBytes() const
{
    return m_download ? m_download->receivedBytes() : 0;
}

bool QCefDownloadItem::isInProgress() const
{
    return m_download && m_download->state() == QWebEngineDownloadItem::DownloadInProgress;
}

bool QCefDownloadItem::isComplete() const
{
    return m_download && m_download->state() == QWebEngineDownloadItem::DownloadCompleted;
}

bool QCefDownloadItem::isCanceled() const
{
    if (!m_download)
        return true;
    const QWebEngineDownloadItem::DownloadState state = m_download->state();
    return state == QWebEngineDownloadItem::DownloadCancelled || state == QWebEngineDownloadItem::DownloadInterrupted;
}

void QCefDownloadItem::start(const QString &path, bool showDialog, const QString &dialogFolder)
{
    if (!m_download)
        return;
    QString target = path.isEmpty() ? m_resumePath : path;
    if (target.isEmpty() && showDialog)
        target = askSavePath(m_dialogParent, tr("Save File"), QDir(dialogFolder).filePath(m_suggestedName));
    if (target.isEmpty() || !m_download) {
        cancel();
        return;
    }
    const QFileInfo file(target);
    m_download->setDownloadDirectory(file.absolutePath());
    m_download->setDownloadFileName(file.fileName());
    m_download->accept();
}

void QCefDownloadItem::cancel()
{
    if (m_download)
        m_download->cancel();
}
