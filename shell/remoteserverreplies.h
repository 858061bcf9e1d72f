#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The engine's answers to the parse requests of download items, handed back to the download manager: an HTTP
// error or a failed parse fails the item, a list answer loads the list, every usable answer fills it in and
// starts it. The main area owns one
// and forwards sStartPendingTasks to the download queue page. GUI thread.
class RemoteServerReplies final : public QObject
{
    Q_OBJECT

public:
    explicit RemoteServerReplies(QObject *parent = nullptr);

signals:
    // A site asked for a sign-in the built-in browser already holds: the waiting rows can start again.
    void sStartPendingTasks();

public slots:
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);

private:
    // The page that needs a sign-in, when the answer is a sign-in failure; the item is failed either way.
    static QString failParse(const QJsonObject &reply);
    // The engine found several entries behind the item's link (a feed, a page with several media, a playlist):
    // a pasted link's row goes, and the list opens in the search page as a site's playlist does, its entries to
    // check; a picked result's row becomes the list's row and every entry downloads.
    static void openAsPlaylist(int fileId, const QString &listLink);
};
