#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWebEngineDownloadItem;
class QWidget;

// One file a page offered for download.
class QCefDownloadItem final : public QObject
{
    Q_OBJECT

public:
    QCefDownloadItem(QWebEngineDownloadItem *download, QWidget *dialogParent);

    quint32 id() const;
    // The window the save dialog opens over.
    QWidget *dialogParent() const { return m_dialogParent; }
    QString suggestedFileName() const;
    QString fullPath() const;
    int percentComplete() const;
    qint64 totalBytes() const;
    qint64 receivedBytes() const;
    bool isInProgress() const;
    bool isComplete() const;
    // Cancelled by the user or the program, or interrupted (the connection dropped).
    bool isCanceled() const;

    // Asks where to save (parent, caption, suggested path); an empty answer cancels.
    using SavePathAsker = std::function<QString(QWidget *parent, const QString &caption, const QString &suggested)>;
    // Replaces the save dialog; an empty asker restores it.
    static void setSavePathAsker(SavePathAsker asker);

    // An empty path with showDialog asks the user where to save, starting in dialogFolder; a cancelled dialog
    // cancels the download.
    void start(const QString &path, bool showDialog, const QString &dialogFolder);
    void cancel();
    // Chromium resumes a dropped download as a new request; it goes back to the file the user chose.
    void setResumePath(const QString &path) { m_resumePath = path; }

signals:
    void sUpdated();

private:
    QPointer<QWebEngineDownloadItem> m_download;
    QPointer<QWidget> m_dialogParent;
    quint32 m_id;
    QString m_suggestedName;
    QString m_resumePath;
};
