#include "downloadmanager.h"

#include "browser/cef/qcefdownloaditem.h"

#include "app/shellhelpers.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "data/storagepath.h"
#include "widgets/autoclosemessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QWidget>

#include <limits>

namespace {

constexpr int kDoneToastMs = 6000;
constexpr int kDoneToastBottomGap = 60;
constexpr int kNameWidth = 260;
// The progress toast stays until its download ends.
constexpr int kProgressToastMs = std::numeric_limits<int>::max();

const char kToastFreeProperty[] = "tunebrookToastFree";
constexpr int kPanelGap = 12;

// The window's bottom, less the room of a shown panel that keeps toasts off (they go beside it).
QRect toastArea(QWidget *parent)
{
    QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    area.setBottom(area.bottom() - kDoneToastBottomGap);
    for (const QWidget *panel : parent->window()->findChildren<QWidget *>()) {
        if (!panel->property(kToastFreeProperty).toBool() || !panel->isVisible())
            continue;
        const QRect taken(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        if (taken.center().x() >= area.center().x())
            area.setRight(qMin(area.right(), taken.left() - kPanelGap));
        else
            area.setLeft(qMax(area.left(), taken.right() + kPanelGap));
    }
    return area;
}

QString shortName(const QString &path)
{
    return elideTextMiddle(QFileInfo(path).fileName(), AutoCloseMessageBox::messageFont(), kNameWidth);
}

QString progressText(const QCefDownloadItem &item)
{
    const QString name = shortName(item.fullPath());
    if (item.totalBytes() > 0)
        return QCoreApplication::translate("DownloadManager", "Downloading %1: %2 %")
            .arg(name)
            .arg(item.percentComplete());
    return QCoreApplication::translate("DownloadManager", "Downloading %1: %2")
        .arg(name, formatFileSize(item.receivedBytes(), false));
}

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
    if (!(item->isCanceled() || item->isComplete())) {
        showProgress(item);
        return;
    }
    endProgress(item->id());
    if (instance().remove(item->id()) != 0 && item->isComplete())
        announceDone(item);
}

QMap<quint32, QPointer<AutoCloseMessageBox>> &DownloadManager::progressToasts()
{
    static QMap<quint32, QPointer<AutoCloseMessageBox>> toasts;
    return toasts;
}

void DownloadManager::showProgress(const QSharedPointer<QCefDownloadItem> &item)
{
    QWidget *parent = item->dialogParent();
    if (!parent || !item->isInProgress() || !instance().contains(item->id()))
        return;
    QPointer<AutoCloseMessageBox> &toast = progressToasts()[item->id()];
    if (toast) {
        toast->replaceText(progressText(*item));
        return;
    }
    const QWeakPointer<QCefDownloadItem> running = item;
    toast = AutoCloseMessageBox::showWithAction(
        progressText(*item), QCoreApplication::translate("DownloadManager", "Cancel"),
        [running] {
            if (const QSharedPointer<QCefDownloadItem> download = running.toStrongRef())
                download->cancel();
        },
        toastArea(parent), parent, kProgressToastMs);
}

void DownloadManager::endProgress(quint32 id)
{
    const QPointer<AutoCloseMessageBox> toast = progressToasts().take(id);
    if (toast)
        toast->close();
}

void DownloadManager::announceDone(const QSharedPointer<QCefDownloadItem> &item)
{
    QWidget *parent = item->dialogParent();
    if (!parent)
        return;
    const QString path = item->fullPath();
    AutoCloseMessageBox::showWithAction(
        QCoreApplication::translate("DownloadManager", "%1 downloaded.").arg(shortName(path)),
        QCoreApplication::translate("DownloadManager", "Show in folder"), [path] { showInFolder(path); },
        toastArea(parent), parent, kDoneToastMs);
}

void DownloadManager::keepToastsOff(QWidget *panel)
{
    panel->setProperty(kToastFreeProperty, true);
}

void DownloadManager::cancelAll()
{
    ItemMap &items = instance();
    for (const QSharedPointer<QCefDownloadItem> &item : qAsConst(items)) {
        endProgress(item->id());
        item->cancel();
    }
    items.clear();
}
