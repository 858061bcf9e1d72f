#include "downloadmanager.h"

#include "browser/cef/qcefdownloaditem.h"

#include "app/shellhelpers.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "data/storagepath.h"
#include "widgets/autoclosemessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr int kDoneToastMs = 6000;
// Long enough to read why and to decide on trying again.
constexpr int kFailedToastMs = 30000;
constexpr int kDoneToastBottomGap = 60;
constexpr int kNameWidth = 260;
// The progress toast stays until its download ends.
constexpr int kProgressToastMs = std::numeric_limits<int>::max();

const char kToastFreeProperty[] = "tunebrookToastFree";
constexpr int kPanelGap = 12;
// Toasts up at once stack, each readable with its own action; more wait for room, so a stack stays by its window.
constexpr int kMostShownToasts = 4;
constexpr int kToastGap = 8;

// The window's bottom, less the room of a shown panel that keeps toasts off: a toast `width` wide goes beside the
// panel, or above it where the room beside is narrower than the toast.
QRect toastArea(QWidget *parent, int width)
{
    QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    area.setBottom(area.bottom() - kDoneToastBottomGap);
    for (const QWidget *panel : parent->window()->findChildren<QWidget *>()) {
        if (!panel->property(kToastFreeProperty).toBool() || !panel->isVisible())
            continue;
        const QRect taken(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        QRect beside = area;
        if (taken.center().x() >= area.center().x())
            beside.setRight(qMin(area.right(), taken.left() - kPanelGap));
        else
            beside.setLeft(qMax(area.left(), taken.right() + kPanelGap));
        if (beside.width() >= width)
            area = beside;
        else
            area.setBottom(qMin(area.bottom(), taken.top() - kPanelGap));
    }
    return area;
}

// Asks for the toasts to be placed again, once per turn of the event loop, when a watched panel or window shows,
// hides, moves or changes its size: a toast placed once stayed over a panel opened after it.
class ToastPlaceWatch final : public QObject
{
public:
    explicit ToastPlaceWatch(std::function<void()> place)
        : m_place(std::move(place))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A toast's own moves are the placement's, or the window system's answer to it; a toast's hide is its close.
        if (qobject_cast<AutoCloseMessageBox *>(watched) && event->type() != QEvent::Resize
            && event->type() != QEvent::Hide)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (!m_pending) {
                m_pending = true;
                // After the layouts have settled the new sizes.
                QTimer::singleShot(0, this, [this] {
                    m_pending = false;
                    m_place();
                });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_place;
    bool m_pending = false;
};

// The toasts up, oldest first: the oldest lowest.
QVector<QPointer<AutoCloseMessageBox>> &shownToasts()
{
    static QVector<QPointer<AutoCloseMessageBox>> toasts;
    return toasts;
}

// Those waiting for room, in the order they came; each one's time runs from when it shows.
QVector<QPointer<AutoCloseMessageBox>> &waitingToasts()
{
    static QVector<QPointer<AutoCloseMessageBox>> toasts;
    return toasts;
}

// Put at the bottom of its room, and above every toast there already that it would touch.
QRect stackedPlace(AutoCloseMessageBox *toast, const QVector<QRect> &taken)
{
    QRect area = toastArea(toast->parentWidget(), toast->width());
    QRect placed = toast->placeAtBottomOf(area);
    // Each turn lifts it above one more toast; one kept on screen may go no higher.
    for (int turn = 0; turn < taken.size(); ++turn) {
        const auto hit = std::find_if(taken.begin(), taken.end(), [&placed](const QRect &other) {
            return other.intersects(placed.adjusted(0, -kToastGap, 0, kToastGap));
        });
        if (hit == taken.end())
            break;
        area.setBottom(hit->top() - kToastGap - 1);
        placed = toast->placeAtBottomOf(area);
    }
    return placed;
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
    if (!(item->isCanceled() || item->isComplete() || item->isFailed())) {
        showProgress(item);
        return;
    }
    endProgress(item->id());
    // A download forgotten before (at quit, or replaced by its own resumption) tells nothing more.
    if (instance().value(item->id()) != item)
        return;
    instance().remove(item->id());
    if (item->isComplete())
        announceDone(item);
    else if (item->isFailed())
        announceFailed(item);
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
    // The download's item of the moment: the browser tells a download it goes on with as a new one.
    const quint32 id = item->id();
    toast = AutoCloseMessageBox::withAction(
        progressText(*item), QCoreApplication::translate("DownloadManager", "Cancel"),
        [id] {
            if (const QSharedPointer<QCefDownloadItem> download = instance().value(id))
                download->cancel();
        },
        toastArea(parent, 0), parent, kProgressToastMs);
    follow(toast);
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
    follow(AutoCloseMessageBox::withAction(
        QCoreApplication::translate("DownloadManager", "%1 downloaded.").arg(shortName(path)),
        QCoreApplication::translate("DownloadManager", "Show in folder"), [path] { showInFolder(path); },
        toastArea(parent, 0), parent, kDoneToastMs));
}

void DownloadManager::announceFailed(const QSharedPointer<QCefDownloadItem> &item)
{
    QWidget *parent = item->dialogParent();
    if (!parent)
        return;
    // The toast keeps the download until it closes: a failed download can still go on into its file.
    AutoCloseMessageBox *toast = AutoCloseMessageBox::withAction(
        QCoreApplication::translate("DownloadManager", "%1 was not downloaded: %2.")
            .arg(shortName(item->fullPath()), item->failureReason()),
        QCoreApplication::translate("DownloadManager", "Retry"),
        [item] {
            instance().insert(item->id(), item);
            item->retry();
        },
        toastArea(parent, 0), parent, kFailedToastMs);
    toast->showAsFailure();
    follow(toast);
}

void DownloadManager::keepToastsOff(QWidget *panel)
{
    panel->setProperty(kToastFreeProperty, true);
    panel->installEventFilter(placeWatch());
}

QObject *DownloadManager::placeWatch()
{
    // Never freed: it outlives every toast and panel.
    static QObject *watch = new ToastPlaceWatch(&DownloadManager::placeToasts);
    return watch;
}

void DownloadManager::follow(AutoCloseMessageBox *toast)
{
    waitingToasts().append(toast);
    toast->parentWidget()->window()->installEventFilter(placeWatch());
    // Its size changes once its layout settles and with its text; its close makes room.
    toast->installEventFilter(placeWatch());
    // One closed before it was shown (a download that ended while its progress waited) leaves a place too.
    QObject::connect(toast, &QObject::destroyed, [] { QTimer::singleShot(0, &DownloadManager::placeToasts); });
    placeToasts();
}

void DownloadManager::placeToasts()
{
    QVector<QPointer<AutoCloseMessageBox>> &shown = shownToasts();
    QVector<QPointer<AutoCloseMessageBox>> &waiting = waitingToasts();
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [](const QPointer<AutoCloseMessageBox> &toast) { return !toast || toast->isHidden(); }),
                shown.end());
    waiting.removeAll(nullptr);
    QVector<QPointer<AutoCloseMessageBox>> coming;
    while (shown.size() + coming.size() < kMostShownToasts && !waiting.isEmpty())
        coming.append(waiting.takeFirst());
    QVector<QRect> taken;
    for (AutoCloseMessageBox *toast : qAsConst(shown))
        taken.append(stackedPlace(toast, taken));
    // Placed before they show, so that none shows where another is.
    for (AutoCloseMessageBox *toast : qAsConst(coming)) {
        taken.append(stackedPlace(toast, taken));
        toast->show();
        shown.append(toast);
    }
}

void DownloadManager::cancelAll()
{
    // Taken out first: a cancel reports back at once, and the report forgets its item.
    const ItemMap items = std::exchange(instance(), {});
    for (const QSharedPointer<QCefDownloadItem> &item : items) {
        endProgress(item->id());
        item->cancel();
    }
}
