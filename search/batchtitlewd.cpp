/*
 * Turns the state of the bar's controls into one download request. The format combo decides which
 * quality list is offered, the quality text is looked up in a table for the type and word to send,
 * and the folder is either the program's own location or one kept here. A Download click passes a
 * time guard, the quality lookup and a disk check, in that order, before sDownload goes out. The
 * skip choice and the folder are shared with Config and StoragePath, whose signals bring outside
 * changes back into the controls.
 */
#include "batchtitlewd.h"

#include "ui_batchtitlewd.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/textmetrics.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "widgets/stylesheetbuilders.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>

namespace {

constexpr int kPathLabelWidth = 400;
// Shortest gap between accepted Download clicks: after one at 5000 ms, a click at 5999 is dropped
// and one at 6000 goes through.
constexpr qint64 kDownloadGuardMs = 1000;
const char *const kAccent = "rgba(28, 141, 252, 1)";
const char *const kAccentHover = "rgba(28, 141, 252, 0.7)";
const char *const kAccentFaint = "rgba(28, 141, 252, 0.3)";

// %1 is the combo's object name, %2 and %3 the right and top margins of the arrow. Naming the
// object keeps the rules off other combos.
const QString kComboTemplate = QStringLiteral(
    "QComboBox#%1 { background-color: #fff; color: #101417; border-radius: 4px; padding-left: 12px;  border:1px solid "
    "#DEE3EF;font-size: 14px; font-weight:460;line-height:20px;} QComboBox#%1::drop-down { border-width: 0px; "
    "border-image:url(:/image/paste_url/dropdown.png);width: 16px;height:16px; margin-right: %2px; margin-top : %3px; "
    "} QComboBox#%1 QListView { background-color: #FFF; border:1px solid #DEE3EF; font-size: 14px; border-radius: "
    "4px; margin: 5px 0 0 0;} QComboBox#%1 QListView::item { height: 28px; padding: 0 15px 0 9px; color: #101417; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); } "
    "QComboBox#%1 QListView::item:selected { background-color: #F1F4F8;}");

// Ties a combo text to the type and quality word sent for it.
struct QualityEntry
{
    const char *text;
    int type;
    const char *sent;
};

// "Best" goes out as the highest quality the engine knows, never as the word.
const QualityEntry kQualities[] = { { "320K", 1, "320k" },   { "192K", 1, "192k" },  { "128K", 1, "128k" },
                                    { "Best", 3, "8640p" },  { "1080P", 3, "1080p" }, { "720P", 3, "720p" },
                                    { "360P", 3, "360p" } };

// Each text here needs an entry in kQualities with the same spelling; without one, qualityOf fails
// and a Download click ends silently.
const QStringList kAudioQualities { QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K") };
const QStringList kVideoQualities { QStringLiteral("Best"), QStringLiteral("1080P"), QStringLiteral("720P"),
                                    QStringLiteral("360P") };

} // namespace

BatchTitleWd::BatchTitleWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::BatchTitleWd>())
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_ui->setupUi(this);
    showLocation(StoragePath::instance()->currentLocation(false));
    applyStyles();
    m_ui->fmtCombox->addItems({ QStringLiteral("MP3"), QStringLiteral("MP4") });
    m_ui->qualityCombox->addItems(kAudioQualities);
    for (StdIconDropdown *combo : { m_ui->fmtCombox, m_ui->qualityCombox })
        combo->setStyleSheet(kComboTemplate.arg(combo->objectName()).arg(6).arg(6));
    m_ui->skipDownCheckbox->setStyleSheet(checkBoxIndicatorRules(16));
    // Set ahead of the connect below, so showing the stored choice does not write it back to
    // Config.
    m_ui->skipDownCheckbox->setChecked(Config::instance()->skipDownloadedNew());
    const QPixmap back(QStringLiteral(":/image/back_blue@2x_%1.png").arg(QStringLiteral("tunebrook")));
    m_ui->batch_title_close_icon->setPixmap(back);
    m_ui->batch_title_close_icon_2->setPixmap(back);
    setGridMode(false);

    connect(m_ui->fmtCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BatchTitleWd::onFmtComboxIndexChanged);
    connect(m_ui->skipDownCheckbox, &QCheckBox::stateChanged, this,
            [](int state) { Config::instance()->setSkipDownloadedNew(state == Qt::Checked); });
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &BatchTitleWd::onSkipDownloadedChange);
    connect(StoragePath::instance(), &StoragePath::sGlobalLocationChange, this, &BatchTitleWd::onGlobalLocationChange);
    // Has to follow the connect: a move to index 1 then runs onFmtComboxIndexChanged, which swaps
    // in the video qualities. Index 0 is already current, so it emits nothing and the audio list
    // added above stays.
    m_ui->fmtCombox->setCurrentIndex(AppInfo::instance()->appName() == QLatin1String("Ospreyal") ? 1 : 0);

    connect(m_ui->batch_title_close_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_ui->batch_title_close_btn_2, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_ui->batch_title_path_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitlePathBtnClicked);
    connect(m_ui->batch_title_download_btn, &QPushButton::clicked, this,
            &BatchTitleWd::onBatchTitleDownloadBtnClicked);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &BatchTitleWd::onUseLocation);
    fitCloseButtons();
}

BatchTitleWd::~BatchTitleWd() = default;

void BatchTitleWd::onLanguageChanged()
{
    // Texts follow the language-change event.
}

void BatchTitleWd::applyStyles()
{
    for (QLayout *layout : { m_ui->horizontalLayout_14, m_ui->horizontalLayout_15 }) {
        layout->setSpacing(10);
        layout->setContentsMargins(16, 0, 16, 0);
    }
    const QString closeLabel = QStringLiteral("font-size: 14px;font-weight:460; color: %1").arg(kAccent);
    m_ui->batch_title_close_label->setStyleSheet(closeLabel);
    m_ui->batch_title_close_label_2->setStyleSheet(closeLabel);
    for (QPushButton *button : { m_ui->batch_title_close_btn, m_ui->batch_title_close_btn_2 })
        button->setStyleSheet(QStringLiteral("QPushButton#%1 { background: transparent; border: 1px solid %2; "
                                             "border-radius: 6px; } QPushButton#%1:hover { background: %3; }")
                                  .arg(button->objectName(), kAccent, kAccentFaint));
    m_ui->batch_title_path_btn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; font-size: 12px; color: %1; } "
                       "QPushButton:hover { border: none; color: %2; }")
            .arg(kAccent, kAccentHover));
    // The placeholder stays open here, so one string gives the normal, hover and disabled faces,
    // which differ only in background.
    const QString face = QStringLiteral("border: none; border-radius: 6px; font-size: 16px; font-weight: 460; "
                                        "color: #fff; background: %1;");
    m_ui->batch_title_download_btn->setStyleSheet(QStringLiteral("QPushButton { %1 } QPushButton:hover { %2 } "
                                                                 "QPushButton:disabled { %3 }")
                                                      .arg(face.arg(kAccent), face.arg(kAccentHover),
                                                           face.arg(kAccentFaint)));
}

void BatchTitleWd::showLocation(const QString &path)
{
    // The full path is kept apart because the label may hold a shortened one, cut in the middle to
    // fit 400 pixels.
    m_shownLocation = path;
    m_ui->batch_title_path_label->setText(
        elideTextMiddle(path, m_ui->batch_title_path_label->font(), kPathLabelWidth));
}

void BatchTitleWd::setGridMode(bool grid)
{
    if (grid)
        m_ui->gridSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        m_ui->gridSpacer->changeSize(20, 14, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A spacer changed after it was added to a layout takes effect only once that layout is
    // invalidated.
    m_ui->verticalLayout_2->invalidate();
    m_ui->widget_2->setVisible(!grid);
    m_ui->batch_title_close_btn_2->setVisible(grid);
    m_ui->skipDownCheckbox->setVisible(!grid);
}

void BatchTitleWd::setDownloadEnabled(bool enabled)
{
    m_ui->batch_title_download_btn->setEnabled(enabled);
}

QString BatchTitleWd::currentFormat() const
{
    return m_ui->fmtCombox->currentText().toLower();
}

void BatchTitleWd::loadFormat()
{
    // Any stored format other than mp3 selects MP4. A real change of index also rebuilds the
    // quality list through onFmtComboxIndexChanged.
    m_ui->fmtCombox->setCurrentIndex(Config::instance()->downloadFormat() == QLatin1String("mp3") ? 0 : 1);
}

void BatchTitleWd::onEnterBatchMode() { }

void BatchTitleWd::onNothingToDownload() { }

void BatchTitleWd::setAudioExists(bool) { }

void BatchTitleWd::setVideoExists(bool) { }

void BatchTitleWd::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// Matches the whole text, case included, and leaves both outputs untouched on a miss. "Best" gives
// type 3 and 8640p, "320K" gives type 1 and 320k, while "320k" matches nothing.
bool BatchTitleWd::qualityOf(const QString &comboText, int *type, QString *quality)
{
    for (const QualityEntry &entry : kQualities) {
        if (comboText == QLatin1String(entry.text)) {
            *type = entry.type;
            *quality = QLatin1String(entry.sent);
            return true;
        }
    }
    return false;
}

void BatchTitleWd::onBatchTitleCloseBtnClicked()
{
    // Undoes an earlier setDownloadEnabled(false), so a disabled state does not outlast the
    // closing.
    m_ui->batch_title_download_btn->setEnabled(true);
    emit sClose();
}

void BatchTitleWd::onBatchTitlePathBtnClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Change saved Folder"),
                                                             StoragePath::instance()->currentLocation(false),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and the location stays as it was.
    if (!folder.isEmpty())
        useChosenFolder(folder);
}

void BatchTitleWd::useChosenFolder(const QString &chosen)
{
    // The closing slash gives the folder one spelling for the comparison below: D:/Music becomes
    // D:/Music/, while D:/ stays as it is.
    const QString folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath *paths = StoragePath::instance();
    paths->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_chage_location_Search"));
    showLocation(folder);
    // A folder of its own only when the program could not take the chosen one as its location.
    m_useCustomLocation = folder != paths->currentLocation(false);
    // Empty when the program took the folder, so that Download sends no path of its own.
    m_customLocation = m_useCustomLocation ? folder : QString();
}

void BatchTitleWd::onBatchTitleDownloadBtnClicked()
{
    const qint64 now = m_clock();
    if (now - m_lastDownloadClick < kDownloadGuardMs)
        return;
    // Stamped before the checks below, so a click they stop still starts the wait, while a click
    // dropped by the guard does not extend it.
    m_lastDownloadClick = now;
    int type = 0;
    QString quality;
    if (!qualityOf(m_ui->qualityCombox->currentText(), &type, &quality))
        return;
    const QString path = m_useCustomLocation ? m_customLocation : QString();
    // Used for the disk check alone. The signal carries path, which stays empty when the program's
    // own location applies.
    const QString folder = path.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false) : path;
    if (!DiskFullDialog::allowsDownloadTo(folder))
        return;
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download"));
    emit sDownload(type, quality, path);
}

// The list is cleared first because addItems appends. The new one starts at its first entry, so
// going from MP3 to MP4 lands on Best whatever quality was chosen before.
void BatchTitleWd::onFmtComboxIndexChanged(int)
{
    m_ui->qualityCombox->clear();
    const bool audio = m_ui->fmtCombox->currentText() == QLatin1String("MP3");
    m_ui->qualityCombox->addItems(audio ? kAudioQualities : kVideoQualities);
    emit sUpdateRepeatDownState(audio ? QStringLiteral("mp3") : QStringLiteral("mp4"));
    m_ui->qualityCombox->setCurrentIndex(0);
}

void BatchTitleWd::onSkipDownloadedChange()
{
    // Without the blocker, the check box would write the value it has just read back into Config.
    const QSignalBlocker blocker(m_ui->skipDownCheckbox);
    m_ui->skipDownCheckbox->setChecked(Config::instance()->skipDownloadedNew());
}

void BatchTitleWd::onGlobalLocationChange(QString path)
{
    showLocation(path);
}

void BatchTitleWd::onButtonClicked(QAbstractButton *, bool) { }

void BatchTitleWd::onUseLocation(int, QString) { }

void BatchTitleWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The new texts have to be in before the widths are measured.
        m_ui->retranslateUi(this);
        fitCloseButtons();
    }
    QWidget::changeEvent(event);
}

// Also at construction: a bar made after the language was chosen hears of no change.
void BatchTitleWd::fitCloseButtons()
{
    // Measured in the label's own style sheet font, not the plain one it starts with.
    m_ui->batch_title_close_label->ensurePolished();
    // Both buttons take the first label's text width plus 60 pixels, so a text 45 wide makes each
    // 105.
    const int width = textWidth(m_ui->batch_title_close_label->text(), m_ui->batch_title_close_label->font()) + 60;
    m_ui->batch_title_close_btn->setFixedWidth(width);
    m_ui->batch_title_close_btn_2->setFixedWidth(width);
}
