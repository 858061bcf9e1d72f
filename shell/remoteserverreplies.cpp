#include "shell/remoteserverreplies.h"

#include "browser/cefcookiesmanage.h"
#include "data/database.h"
#include "data/pages.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/libraryarchiver.h"
#include "engine/linkchecks.h"
#include "engine/parseddownloader.h"
#include "engine/playlistloadmananger.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QUrl>

namespace {

constexpr int kHttpOk = 200;
const char kPlaylistMarker[] = "&PellmarkList=1";

bool isSignInError(const QString &error)
{
    return error == QLatin1String("10003") || error == QLatin1String("100032");
}

// A refusal names the address that refused, redirects followed: the front page of that site is where the user
// signs in, not the site of the link that led there. "" when the reply names none.
QString refusingSite(int httperror, const QString &response)
{
    const QUrl refused(response);
    const bool web = refused.scheme() == QLatin1String("https") || refused.scheme() == QLatin1String("http");
    if ((httperror != 401 && httperror != 403) || !web || refused.host().isEmpty())
        return QString();
    return CefCookiesManage::frontPage(response);
}

} // namespace

RemoteServerReplies::RemoteServerReplies(QObject *parent)
    : QObject(parent)
{
    connect(Grabhiveutil::instance(), &Grabhiveutil::sRequestFromRemoteWwebServer, this,
            &RemoteServerReplies::onRequestFromRemoteWwebServer);
}

void RemoteServerReplies::onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response)
{
    // Once answered, a link's check holds no page: a list it found has taken the page by then.
    const auto settled = qScopeGuard([callbackId] { LinkChecks::instance()->release(callbackId); });
    DataManage *manager = DataManage::instance();
    if (httperror != kHttpOk) {
        const QString site = refusingSite(httperror, response);
        if (site.isEmpty())
            manager->failItemByTaskId(callbackId, 0, httperror);
        else
            manager->failItemByTaskIdWithMessage(callbackId, httperror, site);
        manager->dropParseRequest(callbackId);
        return;
    }
    manager->dropParseRequest(callbackId);
    const int end = response.indexOf(QChar(0));
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson((end < 0 ? response : response.left(end)).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    qDebug() << "[Json]: " << response;
    const QJsonObject reply = document.object();
    const QString listLink = reply.value(QLatin1String("list")).toObject().value(QLatin1String("url")).toString();
    if (!listLink.isEmpty()) {
        openAsPlaylist(reply.value(QLatin1String("param")).toString().toInt(), listLink);
        return;
    }
    const QString sourceUrl = reply.value(QLatin1String("ext")).toString().isEmpty() ? failParse(reply) : QString();
    ParsedDownloader::instance()->downloadParsedItem(reply, true);
    QString cookies;
    if (!sourceUrl.isEmpty() && CefCookiesManage::instance()->cookiesForUrl(sourceUrl, cookies))
        emit sStartPendingTasks();
}

QString RemoteServerReplies::failParse(const QJsonObject &reply)
{
    const int fileId = reply.value(QLatin1String("param")).toString().toInt();
    const QJsonObject code =
        reply.value(QLatin1String("downloadInfo")).toObject().value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    DataManage *manager = DataManage::instance();
    if (isSignInError(error)) {
        manager->failItemWithMessage(fileId, error.toInt(), code.value(QLatin1String("redirect_url")).toString());
        return code.value(QLatin1String("source_url")).toString();
    }
    manager->failItem(fileId, error.toInt());
    return QString();
}

void RemoteServerReplies::openAsPlaylist(int fileId, const QString &listLink)
{
    const LibraryItemPtr item = DataManage::instance()->getItem(fileId, true);
    if (!item)
        return;
    qInfo().noquote() << "[RemoteServerReplies] a list behind item" << fileId << listLink;
    // A link given as it is (pasted, typed) is chosen from before anything of it downloads: its row gives way to
    // the list's page, where the entries are checked as a site's playlist's are. A result the user picked from
    // such a list (an item of several tracks) is downloaded whole.
    if (LibraryArchiver::isNameOnlyTitle(item->title, item->downloadUrl, item->sourceUrl)) {
        DataManage::instance()->removeVirtualItem(item);
        Pages::instance()->searchPlaylistUrl(listLink + QLatin1String(kPlaylistMarker));
        return;
    }
    // A list row keeps its link as its title, which is what its loader pages through.
    item->title = listLink + QLatin1String(kPlaylistMarker);
    item->medialocation = LibraryItem::KindPlaylistEntry;
    Database *database = Database::instance();
    database->updateLibraryFormat(fileId, item->format, item->medialocation, item->relativepath);
    database->updateLibraryTitleAndQuality(fileId, item->title, item->quality);
    PlaylistLoadMananger::instance()->addPlaylist(item->title, false, QPoint(0, 0), item, item->format.toUpper());
}
