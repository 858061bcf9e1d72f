#include "downloadmanager.h"

#include "browser/cef/qcefdownloaditem.h"

#include <QCoreApplication>
#include <QDebug>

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
    item->start(QString(), true);
}

void DownloadManager::UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    log("DownloadManager::UpdateDownloadItem:", item, item->suggestedFileName());
    if (item->isCanceled() || item->isComplete())
        instance().remove(item->id());
}

void DownloadManager::cancelAll()
{
    ItemMap &items = instance();
    for (const QSharedPointer<QCefDownloadItem> &item : qAsConst(items))
        item->cancel();
    items.clear();
}
