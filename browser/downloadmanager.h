#pragma once

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AutoCloseMessageBox;
class QCefDownloadItem;
class QWidget;

// The ordinary file downloads pages start: each is saved where the user says (the save dialog starts in the
// program's download folder), followed by a toast with its progress and a Cancel while it runs, announced with a
// toast when done, or with why it failed and a Retry, and forgotten when it ends.
class DownloadManager final
{
public:
    using ItemMap = QMap<quint32, QSharedPointer<QCefDownloadItem>>;

    static ItemMap &instance();
    static void AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName);
    static void UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    // At quit: every running download is cancelled and forgotten. The browser removes a cancelled download's
    // partial file (it could not resume it at the next start either).
    static void cancelAll();
    // A panel a toast must not cover while it is shown (the toasts go to the room beside it, and move when it
    // shows, hides or moves).
    static void keepToastsOff(QWidget *panel);

private:
    static void log(const char *heading, const QSharedPointer<QCefDownloadItem> &item, const QString &name);
    static void announceDone(const QSharedPointer<QCefDownloadItem> &item);
    // Says why the download failed, with a Retry that has it go on.
    static void announceFailed(const QSharedPointer<QCefDownloadItem> &item);
    static void showProgress(const QSharedPointer<QCefDownloadItem> &item);
    static void endProgress(quint32 id);
    static QMap<quint32, QPointer<AutoCloseMessageBox>> &progressToasts();
    // The toasts stack where the panels and their window leave room, a few at once and the rest in turn, and are
    // put again whenever a panel, a toast or its window shows, hides, moves or changes its size.
    static void follow(AutoCloseMessageBox *toast);
    static void placeToasts();
    static QObject *placeWatch();
};
