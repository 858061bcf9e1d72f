/*
 * Runs the settings page for the save location, the start with the desktop session, the adult
 * switch and the browser cache. Location and autostart are kept as a current and a saved value,
 * and save() writes those that differ; the adult switch is written directly. The cache size is
 * measured on a pool thread and comes back to the GUI thread, where it feeds the clickable cache
 * text. Clearing the cache starts a series of measurements that ends with a message, and
 * m_clearing blocks a second click until then.
 */
#include "generalsetting.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/textmetrics.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "platform/autostart.h"
#include "settings/folderchooser.h"
#include "settings/settingsbrowser.h"
#include "settings/settingstyles.h"
#include "ui_generalsetting.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {

constexpr int kLocationElideWidth = 380;
constexpr int kLocationBoxPadding = 20; // border, left padding and a margin on the right
constexpr int kRepaintDelayMs = 300;
// Pause between two measurements after clearing, and below it the time after which no further one
// is started.
constexpr int kSettlePollMs = 250;
constexpr int kSettleLimitMs = 2000;
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");

bool offersAdultSwitch()
{
    const QString name = AppInfo::instance()->appName();
    return name == QLatin1String("Larkwen") || name == QLatin1String("Reelpath") || name == QLatin1String("Tessarine");
}

// Two decimals, with 1048576 bytes to the megabyte: 1572864 gives "1.50". Negative input counts as
// 0.
QString megabytes(qint64 bytes)
{
    return QString::number(static_cast<double>(qMax<qint64>(bytes, 0)) / 1048576.0, 'f', 2);
}

} // namespace

GeneralSetting::GeneralSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::generalSettingFrame>())
{
    m_ui->setupUi(this);
    m_ui->sdult_box->setVisible(offersAdultSwitch());
    m_ui->stack_wgt->setCurrentWidget(m_ui->general_page);
    // Loaded before the connections are made, or setting the boxes would run the slots and change
    // the autostart and the adult filter.
    loadSettings();
    connect(m_ui->settingChangeLocation, SIGNAL(clicked()), this, SLOT(onChangeLocationBtnClicked()));
    connect(m_ui->autoStartup, SIGNAL(toggled(bool)), this, SLOT(onAutoSystemStartup(bool)));
    connect(m_ui->sdult_box, SIGNAL(toggled(bool)), this, SLOT(onShowAdult(bool)));
    applyStyle();
    // Comes last, as the callback needs the text template set by applyStyle. Until it runs, the
    // cache text stays empty.
    measureCache([this](qint64 bytes) {
        m_cacheBytes = bytes;
        updateCacheText(m_underline);
        emit sCacheMeasured(bytes);
    });
}

// Defaulted here because deleting the Ui class through unique_ptr needs its full definition.
GeneralSetting::~GeneralSetting() = default;

void GeneralSetting::loadSettings()
{
    m_chosenLocation = m_savedLocation = StoragePath::instance()->currentLocationOrDownloadsNative();
    Config *config = Config::instance();
    m_autoStart = m_savedAutoStart = config->autoSysStartup();
    m_ui->autoStartup->setChecked(m_autoStart);
    bool show = true;
    // Without a stored choice, showing is the default and is written down at once.
    if (config->hasShowAdult())
        show = config->showAdult();
    else
        config->setShowAdult(true);
    // The box means hiding, the setting means showing, hence the negation here and in onShowAdult.
    m_ui->sdult_box->setChecked(!show);
}

void GeneralSetting::showLocation()
{
    QLabel *label = m_ui->settingDownloadLocation;
    // The style sheet sets the font size; without polishing first, the text could be measured in
    // another font than the one drawn.
    label->ensurePolished();
    label->setText(elideTextMiddle(m_chosenLocation, label->font(), m_locationWidth));
}

void GeneralSetting::applyStyle()
{
    for (QCheckBox *box : { m_ui->autoStartup, m_ui->sdult_box })
        box->setStyleSheet(settingsCheckBoxStyle());
    m_ui->cacheTip->setStyleSheet(
        QStringLiteral("QLabel#cacheTip{font-size: 14px; font-weight: 400; line-height: 18px; color: #797979;}"));
    for (QLabel *title : { m_ui->gen_title_label, m_ui->gen_clear_label })
        title->setStyleSheet(sectionTitleStyle(title->objectName(), QStringLiteral("#101417")));
    m_ui->settingDownloadLocation->setStyleSheet(
        QStringLiteral("border: 1px solid #DFE5EA; border-radius: 4px; padding-left: 8px; background: #FFFFFF; "
                       "font-size: 12px; font-weight: 400; line-height: 18px; color: #9C9C9C;"));
    m_ui->settingChangeLocation->setStyleSheet(
        QStringLiteral("QPushButton#settingChangeLocation {background: %1; border-radius: 4px; font-size: 12px; "
                       "font-weight:460; line-height: 18px; color: #FFFFFF; }")
            .arg(kAccent));
    showLocation();
    m_ui->settingDownloadLocation->installEventFilter(this);
    m_ui->claear_label->installEventFilter(this);
    m_ui->claear_label->setTextFormat(Qt::RichText);
    m_cacheTextTemplate = QStringLiteral("<span style=\"font-weight: 400; font-size: 14px; line-height: 18px; "
                                         "color: #797979;\">%1 MB %2,</span>%3");
    updateCacheText(true);
}

void GeneralSetting::updateCacheText(bool underline)
{
    // Remembered so that a measurement arriving later redraws the text as the mouse left it.
    m_underline = underline;
    if (m_cacheBytes < 0) {
        m_ui->claear_label->clear(); // the figure is still being measured
        return;
    }
    // The label shows rich text, so the ">" of the caption and whatever a translation contains
    // must be escaped.
    const QString word = QObject::tr("clear now>").toHtmlEscaped();
    const QString link = QStringLiteral("<span style=\"color: %1; font-size: 14px;\"> %2</span>")
                             .arg(kAccent, underline ? QStringLiteral("<u>%1</u>").arg(word) : word);
    // One arg() call fills all three markers together, so a "%" sequence inside a translated text
    // is not taken for a marker.
    m_ui->claear_label->setText(
        m_cacheTextTemplate.arg(megabytes(m_cacheBytes), QObject::tr("of cache").toHtmlEscaped(), link));
}

// Walks the cache off the GUI thread. The callback may hold a bare pointer to the page, because it
// is run only after the QPointer check on the application's thread; if the page has gone, it is
// dropped.
void GeneralSetting::measureCache(std::function<void(qint64)> done)
{
    QPointer<GeneralSetting> page(this);
    QThreadPool::globalInstance()->start([page, done = std::move(done)] {
        const qint64 bytes = SettingsBrowser::cacheSize();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [page, done, bytes] {
                if (page)
                    done(bytes);
            },
            Qt::QueuedConnection);
    });
}

bool GeneralSetting::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == m_ui->settingDownloadLocation && event->type() == QEvent::Resize) {
        // Within the laid-out box, so that the end of a long path is never cut at its edge.
        const int inside = m_ui->settingDownloadLocation->width() - kLocationBoxPadding;
        // A box 300 wide gives 280 and one 500 wide is held at 380; a box of 20 or less, as before
        // the layout is done, also takes 380.
        m_locationWidth = inside > 0 ? qMin(kLocationElideWidth, inside) : kLocationElideWidth;
        showLocation();
    } else if (obj == m_ui->claear_label) {
        if (event->type() == QEvent::Enter) {
            updateCacheText(false);
        } else if (event->type() == QEvent::Leave) {
            updateCacheText(true);
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !m_clearing) {
            updateCacheText(false);
            onClearWebCache();
        }
    }
    // The events are only watched, never swallowed, so the labels still handle them.
    return QFrame::eventFilter(obj, event);
}

void GeneralSetting::onClearWebCache()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("set_clear_cache"));
    // Set before the call that asks what to clear, so that a press on the text meanwhile starts
    // nothing.
    m_clearing = true;
    // Kept for the message, since the measurements overwrite m_cacheBytes; a size not yet known
    // counts as 0.
    m_bytesBeforeClearing = qMax<qint64>(m_cacheBytes, 0);
    const ClearBrowserDataWd::Cleared cleared = SettingsBrowser::clearBrowserData(this);
    if (cleared == ClearBrowserDataWd::Cleared::Nothing) {
        m_clearing = false;
        return;
    }
    m_signInsCleared = cleared == ClearBrowserDataWd::Cleared::CacheAndCookies;
    m_settleClock.start();
    // -1 marks the first measurement, which has nothing to be compared with.
    settleAfterClearing(-1);
}

// The browser clears its cache after the window has gone: the figure is taken once the folder stops shrinking.
void GeneralSetting::settleAfterClearing(qint64 previous)
{
    measureCache([this, previous](qint64 bytes) {
        m_cacheBytes = bytes;
        updateCacheText(m_underline);
        // Sizes of 50, 30 and 30 MB mean three measurements: the first has no predecessor, the
        // second is smaller, the third is not and ends the series. An empty cache or the time
        // limit ends it earlier.
        const bool shrinking = previous < 0 || bytes < previous;
        if (shrinking && bytes > 0 && m_settleClock.elapsed() < kSettleLimitMs) {
            QTimer::singleShot(kSettlePollMs, this, [this, bytes] { settleAfterClearing(bytes); });
            return;
        }
        m_clearing = false;
        emit sCacheMeasured(bytes);
        showCleanedToast();
    });
}

void GeneralSetting::showCleanedToast()
{
    QWidget *tip = m_ui->tip_wd;
    // The place of tip_wd in screen coordinates: its offset within the page plus the page's own
    // position.
    const QRect area(tip->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)), tip->size());
    // If the cache has grown meanwhile the difference is negative and shows as "0.00".
    const QString removed = megabytes(m_bytesBeforeClearing - m_cacheBytes);
    const QString text = m_signInsCleared ? tr("%1 MB of cache cleaned. Site sign-ins were cleared too.").arg(removed)
                                          : tr("%1 MB of cache cleaned.").arg(removed);
    AutoCloseMessageBox::showMessage(text, area, tip, 0, 0, true, false); // the usual time
}

void GeneralSetting::showFailure(const QString &text)
{
    AutoCloseFailedBox::showMessage(text, QRect(mapToGlobal(QPoint(0, 0)), size()), this, false);
}

void GeneralSetting::onChangeLocationBtnClicked()
{
    const QString folder = FolderChooser::choose(this, tr("Select Save Location"), m_chosenLocation);
    if (folder.isEmpty())
        return;
    // Tested before m_chosenLocation changes, so a refused folder leaves both the text and the
    // stored location alone.
    if (!FolderChooser::canWrite(folder)) {
        showFailure(tr("This folder cannot be written to. Please choose another one."));
        return;
    }
    m_chosenLocation = folder;
    showLocation();
    QTimer::singleShot(kRepaintDelayMs, this, [this] { m_ui->settingDownloadLocation->repaint(); });
    save();
}

void GeneralSetting::onAutoSystemStartup(bool)
{
    const bool wanted = m_ui->autoStartup->isChecked();
    // The system is changed first and the setting only after success, so the store does not claim
    // a start that was refused.
    if (!setAutoStart(wanted)) {
        // Putting the box back with its signals on would call this slot again.
        const bool blocked = m_ui->autoStartup->blockSignals(true);
        m_ui->autoStartup->setChecked(m_autoStart);
        m_ui->autoStartup->blockSignals(blocked);
        showFailure(tr("The start with the desktop session could not be changed."));
        return;
    }
    m_autoStart = wanted;
    save();
}

void GeneralSetting::onShowAdult(bool bFlag)
{
    if (bFlag)
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_hide_adult"));
    // Both the setting and the browser are told, with opposite meanings: a ticked box stores false
    // and hides.
    Config::instance()->setShowAdult(!bFlag);
    SettingsBrowser::hideAdult(bFlag);
}

bool GeneralSetting::isChanged()
{
    return m_chosenLocation != m_savedLocation || m_autoStart != m_savedAutoStart;
}

// Moving the saved copies along makes a repeated call write nothing and send no second event.
void GeneralSetting::save()
{
    if (m_chosenLocation != m_savedLocation) {
        StoragePath::instance()->setGlobalLocation(m_chosenLocation);
        m_savedLocation = m_chosenLocation;
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                          QStringLiteral("id"), QStringLiteral("Setting"));
    }
    if (m_autoStart != m_savedAutoStart) {
        Config::instance()->setAutoSysStartup(m_autoStart);
        m_savedAutoStart = m_autoStart;
    }
}

void GeneralSetting::resizeEvent(QResizeEvent *event)
{
    QPushButton *button = m_ui->settingChangeLocation;
    const int width = textWidth(button->text(), button->font());
    // A text 80 wide gives a button of 110, while 79 or less gives the fixed 96.
    button->setFixedWidth(width >= 80 ? width + 30 : 96);
    QFrame::resizeEvent(event);
}

void GeneralSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi puts the form's own texts back into the labels, so the path and the cache
        // figure have to be set again.
        showLocation();
        updateCacheText(true);
        return;
    }
    QFrame::changeEvent(event);
}
