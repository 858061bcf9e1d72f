#include "downloadmanager.h"

#include "browser/cef/qcefdownloaditem.h"

#include "app/shellhelpers.h"
#include "app/textmetrics.h"
#include "data/storagepath.h"
#include "widgets/autoclosemessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QWidget>

namespace {

constexpr int kDoneToastMs = 6000;
constexpr int kDoneToastBottomGap = 60;
constexpr int kNameWidth = 260;

} // namespace

DownloadManager::ItemMap &DownloadManager::instance()
{
    static ItemMap items;
    static const bool cancelledAtQuit = [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, &DownloadManager::cancelAll);
        return true;
    }();
    Q_UNUSED(cancelledAtQuit)
    return items;
}

void DownloadManager::log(const char *heading, const QSharedPointer<QCefDownloadItem> &item, const QString &name)
{
    qDebug().noquote().nospace() << heading << "  id: " << item->id() << "\n"
                                 << "  name: " << name << "\n"
                                 << "  path: " << item->fullPath() << "\n"
                                 << "  percent: " << item->percentComplete() << "%, " << item->totalBytes() << "/"
                                 << item->receivedBytes() << "\n"
                                 << "  canceled: " << item->isCanceled() << "\n"
                                 << "  complete: " << item->isComplete();
}

void DownloadManager::AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName)
{
    log("DownloadManager::AddNewDownloadItem:", item, suggestedName);
    instance().insert(item->id(), item);
    item->start(QString(), true, StoragePath::instance()->currentLocationOrDownloads(false));
}

void DownloadManager::UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    log("DownloadManager::UpdateDownloadItem:", item, item->suggestedFileName());
    if (!(item->isCanceled() || item->isComplete()) || instance().remove(item->id()) == 0)
        return;
    if (item->isComplete())
        announceDone(item);
}

void DownloadManager::announceDone(const QSharedPointer<QCefDownloadItem> &item)
{
    QWidget *parent = item->dialogParent();
    if (!parent)
        return;
    const QString path = item->fullPath();
    const QString name = elideTextMiddle(QFileInfo(path).fileName(), AutoCloseMessageBox::messageFont(), kNameWidth);
    QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    area.setBottom(area.bottom() - kDoneToastBottomGap);
    AutoCloseMessageBox::showWithAction(QCoreApplication::translate("DownloadManager", "%1 downloaded.").arg(name),
                                        QCoreApplication::translate("DownloadManager", "Show in folder"),
                                        [path] { showInFolder(path); }, area, parent, kDoneToastMs);
}

void DownloadManager::cancelAll()
{
    ItemMap &items = instance();
    for (const QSharedPointer<QCefDownloadItem> &item : qAsConst(items))
        item->cancel();
    items.clear();
}
