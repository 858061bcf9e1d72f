#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QWebEngineDownloadItem;
class QWidget;

// One file a page offered for download. The browser tells a download again, as a new object of the same id, each
// time it goes on with it (it resumed a cut connection, the user's Retry); every item of one id is a view of the
// same download, which holds its name and its part until it ends.
class QCefDownloadItem final : public QObject
{
    Q_OBJECT

public:
    QCefDownloadItem(QWebEngineDownloadItem *download, QWidget *dialogParent);
    // The last item of a download that did not finish gives its name back, and the empty file that held it goes; a
    // failed one is given up, its part file with it.
    ~QCefDownloadItem() override;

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
    // Cancelled by the user or the program.
    bool isCanceled() const;
    // Stopped by a fault of the disk, the folder, the network or the server, after the browser's own tries.
    bool isFailed() const;
    // Why a failed download stopped, in the user's words.
    QString failureReason() const;
    // The words for a reason the browser gives.
    static QString failureReason(int interruptReason);

    // Asks where to save (parent, caption, suggested path); an empty answer cancels.
    using SavePathAsker = std::function<QString(QWidget *parent, const QString &caption, const QString &suggested)>;
    // Replaces the save dialog; an empty asker restores it.
    static void setSavePathAsker(SavePathAsker asker);

    // An empty path with showDialog asks the user where to save, proposing the page's name in dialogFolder made
    // free; a cancelled dialog cancels the download. The file never takes the name of another download, running or
    // done: a taken name ends as its first free numbered form ("name(1).ext").
    void start(const QString &path, bool showDialog, const QString &dialogFolder);
    void cancel();
    // A failed download tries again into its file.
    void retry();

signals:
    void sUpdated();

private:
    struct Download;

    void onStateChanged();
    void notePart();
    void accept(const QString &target);
    QWebEngineDownloadItem *browserItem() const;

    QSharedPointer<Download> m_state;
    QPointer<QWidget> m_dialogParent;
    quint32 m_id;
    QString m_suggestedName;
};
