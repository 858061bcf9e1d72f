/*
 * Draws one row of the download queue and turns the clicks on it into state changes, signals and
 * calls to the engine. The state is a set of bits: setProgressState() stores it and
 * refreshOperateButton() derives the button, its pictures and some of the status texts from it,
 * while a click goes through nextStateOnClick() and is reported by oprateBtnClicked. Error texts
 * are chosen by m_resultCode, so the code must be in place before setStatus() is called with an
 * error. The status is kept as a key or an error text, so onLanguageChanged() can build it again.
 * Pictures arrive later through callbacks, which check that their address is still the wanted one.
 */
#include "downloadingoperatewd.h"

#include "ui_downloadingoperatewd.h"

#include "app/linkextraction.h"
#include "app/shellhelpers.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/parsefailure.h"
#include "data/proxyfailure.h"
#include "dialogs/reportanissue.h"
#include "downloads/downloadingmenu.h"
#include "downloads/stopdownloadmessagebox.h"
#include "engine/datamanage.h"
#include "engine/hightspeedmanage.h"
#include "widgets/basedialog.h"
#include "widgets/kindpicture.h"
#include "widgets/mainwindowhook.h"
#include "widgets/picturefetcher.h"
#include "widgets/stylesheetbuilders.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

const QString kImageFolder = QStringLiteral(":/image/download_list_widget/");
constexpr int kTileWidth = 124;
constexpr int kTileHeight = 70;
constexpr int kFaviconSide = 20;
constexpr int kSignInCode = 10003;
constexpr int kPrivateVideoCode = 100032;
// The transfer library's code for a certificate nothing vouches for.
constexpr int kUntrustedCertificateCode = 60;

// Setting a style sheet makes Qt parse it and polish the widget again, even when the text is the
// same. Rows are updated often, so an equal sheet is skipped.
void setStyleIfChanged(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// A running transfer pauses; so does a row whose parse waits for its site's turn, the network or the proxy: paused,
// it leaves that wait, and started again it takes its place in it.
bool isPausable(int state)
{
    // A queued state without a waiting bit fails both tests; refreshOperateButton() then shows the
    // row as waiting in the queue and disables its button.
    return (state & DataManage::ProgressDownloading)
        || ((state & DataManage::ProgressQueued) && (state & DataManage::kWaitingStates));
}

bool isSignInCode(int code)
{
    return code == kSignInCode || code == kPrivateVideoCode;
}

// Tooltips are shown as rich text, so the text is escaped first: a title such as "a < b" appears
// as written instead of being read as markup.
QString richTip(const QString &text)
{
    return makeRichLabelText(text.toHtmlEscaped());
}

} // namespace

DownloadingOperateWd::DownloadingOperateWd(int fileId, int progressState, QListWidgetItem *listItem,
                                           const LibraryItemPtr &item, QWidget *page, QWidget *parent)
    : QWidget(parent ? parent : page)
    , m_ui(std::make_unique<Ui::DownloadingOperateWd>())
    , m_fileId(fileId)
    , m_progressState(progressState)
    , m_listItem(listItem)
    , m_item(item)
    , m_page(page)
{
    m_ui->setupUi(this);
    m_ui->downloadingSubtitle->hide();
    m_ui->downloadingQuality->hide();
    setDuration(QString());
    applyProgressBarStyle(m_ui->downloading_progressbar, QStringLiteral("rgba(234, 239, 243, 1)"),
                          QStringLiteral("rgba(28, 141, 252, 1)"), 6);
    // This is the starting text. refreshOperateButton(), called further down, replaces it when the
    // row is queued without a waiting bit.
    setStatusVisible(true);
    if (progressState == DataManage::ProgressPaused)
        setPlainStatus(tr("Paused"), QStringLiteral("Paused"));
    else
        setPlainStatus(tr("Stop"), QStringLiteral("Stop"));

    m_ui->download_erase_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:0;background:transparent;padding:0;"
                       "image:url(%1downloading_operate_delete.png);}"
                       "QPushButton:hover{image:url(%1downloading_operate_delete_active_tunebrook.png);}")
            .arg(kImageFolder));
    m_ui->download_end_btn->setStyleSheet(QStringLiteral("QPushButton{border:0;background:transparent;padding:0;image:url(%1stop_n.png);}"
                                                         "QPushButton:hover{image:url(%1stop_h_tunebrook.png);}"
                                                         "QPushButton:disabled{image:url(%1stop_d.png);}")
                                              .arg(kImageFolder));
    // The row starts in the look of leaveEvent(), as if the pointer were outside it.
    m_ui->link_progesstxt->hide();
    m_ui->link_progesstxt_2->show();
    setButtonTooltips();
    fitLoginButton();

    connect(m_ui->download_end_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    connect(m_ui->downloading_op_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onOperateBtnClicked);
    connect(m_ui->download_erase_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onEraseBtnClicked);
    connect(m_ui->downloading_login_btn, &QPushButton::clicked, this,
            &DownloadingOperateWd::onPrivateVideoLoginClicked);
    // The label as a whole reports the click; m_statusAction decides what the click does, and None
    // makes it do nothing.
    connect(m_ui->downloadingStatus, &StdLabel::sClicked, this, &DownloadingOperateWd::onDownloadingStatusClicked);

    refreshOperateButton();
    m_ui->download_end_btn->setToolTip(richTip(tr("End Download")));
    m_ui->download_end_btn->hide();
    m_ui->downloading_live_lab->hide();
    m_ui->downloadingAudioNote->hide();
    translateAudioNote();
}

DownloadingOperateWd::~DownloadingOperateWd() = default;

// Gives the state a click leads to, or -1 when a click has no effect, as for a row that is queued
// without a waiting bit. Merging and converting each switch between their running and paused
// forms, and a paused, failed, new or stopped row goes to Downloading.
int DownloadingOperateWd::nextStateOnClick(int state)
{
    if (isPausable(state))
        return DataManage::ProgressPaused;
    if (state & DataManage::ProgressPausedMerging)
        return DataManage::ProgressMerging;
    if (state & DataManage::ProgressMerging)
        return DataManage::ProgressPausedMerging;
    if (state & DataManage::ProgressPausedConverting)
        return DataManage::ProgressConverting;
    if (state & DataManage::ProgressConverting)
        return DataManage::ProgressPausedConverting;
    // Paused and failed are tested as bits, but new and stopped as whole values, so a stopped
    // state with some other bit set does not match here.
    if ((state & (DataManage::ProgressPaused | DataManage::ProgressFailed)) || state == DataManage::ProgressNew
        || state == DataManage::ProgressStopped)
        return DataManage::ProgressDownloading;
    return -1;
}

bool DownloadingOperateWd::isLive() const
{
    // The label itself holds the live flag. isVisibleTo() asks whether it would show if the row
    // did, so the answer is right even while the row is off screen; isVisible() would then say
    // false.
    return m_ui->downloading_live_lab->isVisibleTo(this);
}

void DownloadingOperateWd::setProgressState(int state)
{
    // A repeated state must not run the refresh again: during a conversion or a merge it would put
    // the progress bar back to 0 each time.
    if (state == m_progressState)
        return;
    m_progressState = state;
    refreshOperateButton();
}

// Derives the look of the row from m_progressState alone. The order of the branches matters: a
// queued row that waits for its site, the network or the proxy also has the queued bit, and is
// kept out of the first branch so that it gets the pause button.
void DownloadingOperateWd::refreshOperateButton()
{
    const int state = m_progressState;
    QPushButton *operate = m_ui->downloading_op_btn;
    if ((state & DataManage::ProgressQueued) && !isPausable(state)) {
        operate->setEnabled(false);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateImages(QStringLiteral("downloading_operate_wait.png"),
                         QStringLiteral("downloading_operate_wait_active.png"));
        setPlainStatus(tr("Waiting in queue"), QStringLiteral("Waiting in queue"));
    } else if (isPausable(state)) {
        operate->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateImages(QStringLiteral("downloading_operate_pause.png"),
                         QStringLiteral("downloading_operate_pause_active_tunebrook.png"));
    } else if (state & (DataManage::ProgressConverting | DataManage::ProgressMerging)) {
        // Converting and merging cannot be clicked here, and they count their own progress, so the
        // bar and the percentage start again from zero.
        operate->setEnabled(false);
        setOperateImages(QStringLiteral("downloading_operate_wait.png"),
                         QStringLiteral("downloading_operate_wait_active.png"));
        m_ui->downloading_progressbar->setValue(0);
        m_ui->downloading_progressbar->show();
        m_ui->link_progesstxt->setText(QStringLiteral("0%"));
    } else if ((state & (DataManage::ProgressPaused | DataManage::ProgressFailed)) || state == 0
               || (state & DataManage::ProgressStopped)) {
        operate->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateImages(QStringLiteral("downloading_operate_download.png"),
                         QStringLiteral("downloading_operate_download_active_tunebrook.png"));
        // Within this branch it is true only for the stopped bit without paused or failed. Paused,
        // failed and new rows keep the status text they already have, so an error message is not
        // overwritten by "Stop".
        const bool stoppedOnly = !(state & (DataManage::ProgressPaused | DataManage::ProgressFailed)) && state != 0;
        if (stoppedOnly) {
            setPlainStatus(tr("Stop"), QStringLiteral("Stop"));
            setStatusVisible(true);
        }
    } else {
        return;
    }
    setButtonTooltips();
}

void DownloadingOperateWd::setOperateImages(const QString &normal, const QString &hover)
{
    // A border image is stretched to the size of the button, so the picture needs no fixed size of
    // its own.
    setStyleIfChanged(m_ui->downloading_op_btn,
                      QStringLiteral("QPushButton{border:0;background:transparent;padding:0;border-image:url(%1%2);}"
                                     "QPushButton:hover{border-image:url(%1%3);}")
                          .arg(kImageFolder, normal, hover));
}

void DownloadingOperateWd::setButtonTooltips()
{
    QString tip;
    // A row waiting for the network or its site is still under way: its button pauses it.
    switch (isPausable(m_progressState) ? int(DataManage::ProgressDownloading)
                                        : m_progressState & ~DataManage::kWaitingStates) {
    case DataManage::ProgressQueued:
        tip = tr("Waiting in queue");
        break;
    case DataManage::ProgressDownloading:
        tip = tr("Pause");
        break;
    case DataManage::ProgressConverting:
        tip = tr("Converting music");
        break;
    case DataManage::ProgressMerging:
        tip = tr("Mergeing video");
        break;
    case DataManage::ProgressFailed:
        tip = tr("Retry");
        break;
    // Paused, stopped and new rows end here, since a click starts them.
    default:
        tip = tr("Download");
    }
    m_ui->downloading_op_btn->setToolTip(richTip(tip));
    m_ui->download_erase_btn->setToolTip(richTip(tr("Delete")));
}

void DownloadingOperateWd::onOperateBtnClicked()
{
    // Also reached from the status line, where "Retry" acts as a press of this button: a failed
    // row goes to Downloading.
    const int next = nextStateOnClick(m_progressState);
    if (next < 0)
        return;
    // The row takes the new state before it reports it, so a listener that answers with
    // setProgressState() for the same state changes nothing.
    m_progressState = next;
    refreshOperateButton();
    emit oprateBtnClicked(m_fileId, next);
}

void DownloadingOperateWd::onEraseBtnClicked()
{
    emit sRemoveItem(m_fileId);
}

// Shows a plain or an error text, unless the row has just been restarted after a sign-in; that one
// call shows the waiting text and drops the given one. A plain text serves as its own key, so one
// that no translation knows stays as it is when the language changes.
void DownloadingOperateWd::setStatus(const QString &text, bool isError)
{
    if (waitsOnceAfterSignInRestart())
        return;
    if (isError)
        setErrorStatus(text);
    else
        setPlainStatus(text, text);
}

// Shows a translated key followed by a part that is not translated. With the key "Paused" and the
// held part " (3)" the row reads "Paused (3)", and a change of language replaces only the first
// word.
void DownloadingOperateWd::setHeldStatus(const QString &key, const QString &held)
{
    if (waitsOnceAfterSignInRestart())
        return;
    setPlainStatus(translatedStatusKey(key) + held, key);
    // Must come after setPlainStatus(), which clears the held part.
    m_statusHeld = held;
}

// Returns true once for a row whose last result asked for a sign-in and whose item has a restart
// marker of 0. Clearing the code and setting the marker to -1 make the next call return false, so
// later texts get through.
bool DownloadingOperateWd::waitsOnceAfterSignInRestart()
{
    if (!isSignInCode(m_resultCode) || !m_item || m_item->restartMarker() != 0)
        return false;
    m_resultCode = 0;
    m_item->setRestartMarker(-1);
    setPlainStatus(tr("Waiting in queue"), QStringLiteral("Waiting in queue"));
    return true;
}

// Leaves the error look behind: the login button, the action of the status line, the held part and
// the error flag are all reset. The text format goes back to plain, because showErrorLine() may
// have left it rich and a text with markup in it would then be interpreted.
void DownloadingOperateWd::setPlainStatus(const QString &text, const QString &key)
{
    m_ui->downloading_login_btn->hide();
    m_statusAction = StatusAction::None;
    m_statusKey = key;
    m_statusHeld.clear();
    m_showsError = false;
    m_ui->downloadingStatus->setTextFormat(Qt::PlainText);
    m_ui->downloadingStatus->setText(text);
    setStatusStyle(QStringLiteral("#9C9C9C"));
}

// Picks the message by m_resultCode; the given text is used only for codes that no case and no
// parse failure covers. It is stored all the same, because onLanguageChanged() calls this method
// again with it.
void DownloadingOperateWd::setErrorStatus(const QString &text)
{
    m_showsError = true;
    m_errorText = text;
    m_ui->downloading_login_btn->hide();
    m_statusAction = StatusAction::None;
    m_statusHeld.clear();
    m_ui->downloadingStatus->setTextFormat(Qt::PlainText);
    setStatusStyle(QStringLiteral("#ff0000"));
    switch (m_resultCode) {
    // The two sign-in codes show the login button instead of a link in the text, so the action
    // stays None and a click on the line does nothing.
    case kSignInCode:
        m_statusKey = QStringLiteral("Download requires login to the source site.");
        m_ui->downloadingStatus->setText(tr("Download requires login to the source site."));
        m_ui->downloading_login_btn->show();
        break;
    case kPrivateVideoCode:
        m_statusKey = QStringLiteral("This is a private video.");
        m_ui->downloadingStatus->setText(tr("This is a private video."));
        m_ui->downloading_login_btn->show();
        break;
    case 10005:
    case 30005:
        m_statusKey = QStringLiteral("No access to this content.");
        m_ui->downloadingStatus->setText(tr("No access to this content."));
        break;
    // The code is part of the line, as in "Sign-in needed (403)", and the click leads to the site
    // instead of a new try.
    case 401:
    case 403:
        showErrorLine(tr("Sign-in needed (%1)").arg(m_resultCode), tr("Open the site in Browse"),
                      StatusAction::SignIn);
        break;
    case 23:
    case 35:
        showErrorLine(tr("Error: %1").arg(m_resultCode), tr("Retry"), StatusAction::Retry);
        break;
    case kUntrustedCertificateCode:
        showErrorLine(tr("Certificate Not Trusted"), tr("Report"), StatusAction::Report);
        break;
    case LibraryItem::kDiskFullCode:
        showErrorLine(tr("Not enough disk space"), tr("Retry"), StatusAction::Retry);
        break;
    case LibraryItem::kNotMediaCode:
        showErrorLine(tr("The server sent something that is not this media"), tr("Retry"), StatusAction::Retry);
        break;
    default: {
        // The words Browse and the search page use for the same failures.
        if (ParseFailure::passes(m_resultCode))
            return showErrorLine(ParseFailure::text(m_resultCode), tr("Retry"), StatusAction::Retry);
        // A proxy's failure is mended in its settings, not by a report.
        const bool proxy = !ProxyFailure::instance()->text(m_resultCode).isEmpty();
        // An example: a code with no proxy text shows the caller's text with "Report", and one
        // with a proxy text shows it with "Retry".
        showErrorLine(text, proxy ? tr("Retry") : tr("Report"), proxy ? StatusAction::Retry : StatusAction::Report);
    }
    }
}

// Texts from sites and translations are escaped: only the action link is markup.
void DownloadingOperateWd::showErrorLine(const QString &text, const QString &actionText, StatusAction action)
{
    // The link has no target of its own. It only looks like one, and the click is handled by
    // onDownloadingStatusClicked() through m_statusAction.
    const QString line = text.toHtmlEscaped() + QStringLiteral(" <a style='text-decoration:underline'>")
        + actionText.toHtmlEscaped() + QStringLiteral("</a> &gt;");
    // m_statusKey still holds the line shown before, so the same error set again is not logged
    // again. The test must therefore stay ahead of the assignment below.
    if (line != m_statusKey)
        qInfo().noquote() << "[Row status]" << text << "|" << actionText;
    m_statusAction = action;
    m_statusKey = line;
    m_ui->downloadingStatus->setTextFormat(Qt::RichText);
    m_ui->downloadingStatus->setText(line);
}

void DownloadingOperateWd::setStatusStyle(const QString &color)
{
    setStyleIfChanged(m_ui->downloadingStatus,
                      QStringLiteral("QLabel#downloadingStatus{color:%1;font-size:12px;}").arg(color));
}

// The status text and the transfer data take turns: showing one hides the other.
void DownloadingOperateWd::setStatusVisible(bool visible)
{
    m_ui->downloadingStatus->setVisible(visible);
    m_ui->downloadingData->setVisible(!visible);
}

void DownloadingOperateWd::onDownloadingStatusClicked()
{
    if (m_statusAction == StatusAction::Retry) {
        // The pictures are asked for again as well, since whatever stopped the download may have
        // stopped them too.
        askPicturesAgain();
        onOperateBtnClicked();
    } else if (m_statusAction == StatusAction::Report)
        openReport();
    else if (m_statusAction == StatusAction::SignIn)
        openSiteInBrowse();
}

void DownloadingOperateWd::openReport()
{
    const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, true);
    // There is nothing to report when the item is gone or the code lies between 200 and 399, such
    // as 302.
    if (!item || (m_resultCode >= 200 && m_resultCode < 400))
        return;
    auto *report = new ReportAnIssue(nullptr);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setErrorInfo(m_resultCode, m_sourceLink);
    report->setFormat(item->format);
    report->setQuality(item->specQuality);
    if (g_mainWindow) {
        const QRect main = g_mainWindow->geometry();
        // Centres the report on the main window, 34 pixels higher. A 1000 by 700 window and a 500
        // by 400 report give an offset of 250 and 350 - 200 - 34 = 116.
        report->move(main.topLeft()
                     + QPoint(main.width() / 2 - report->width() / 2, main.height() / 2 - report->height() / 2 - 34));
    }
    // The report deletes itself on closing, so it must not be used after this call.
    report->exec();
}

void DownloadingOperateWd::setProgress(int percent)
{
    m_ui->downloading_progressbar->setValue(percent);
    m_ui->link_progesstxt->setText(QStringLiteral("%1%2").arg(percent).arg(QLatin1Char('%')));
}

void DownloadingOperateWd::setSpeed(const QString &text)
{
    m_ui->downloadingSpeedLabel->setText(text);
    // The state is compared as a whole, so a downloading state with another bit set gets the plain
    // colour. The look is worked out when a speed is set; switching the boost on or off shows at
    // the next speed text.
    const bool boosted = HightSpeedManage::instance()->isOn() && m_progressState == DataManage::ProgressDownloading;
    setStyleIfChanged(m_ui->downloadingSpeedLabel,
                      boosted ? QStringLiteral("font-size:12px;font-family:Open Sans;color: #FFC376; font-weight: bold;")
                              : QStringLiteral("font-size:12px;font-family:Open Sans;color:rgba(121, 121, 121, 1);"));
}

void DownloadingOperateWd::setSizeText(const QString &text)
{
    m_ui->downloadingSizeLabel->setText(text);
}

void DownloadingOperateWd::setFormat(const QString &format)
{
    const QString upper = format.toUpper();
    // The name is in capitals by now, so "mp3" and "MP3" both count as audio.
    const bool audio = upper == QLatin1String("MP3") || upper == QLatin1String("WAV");
    m_ui->downloadingFormatLabel->setText(upper);
    setStyleIfChanged(m_ui->label_6, QStringLiteral("border-image: url(%1%2);")
                                         .arg(kImageFolder, audio ? QStringLiteral("audio.png")
                                                                  : QStringLiteral("video.png")));
    if (audio)
        setStyleIfChanged(m_ui->downloadingQuality,
                          QStringLiteral("color:#FFF;border-radius:4px; padding: 0 8px 0 8px;font-size: 12px;"
                                         "background:rgba(55, 157, 241, 1);"));
}

void DownloadingOperateWd::setDuration(const QString &text)
{
    m_duration = text;
    m_ui->downloadingDuration->setText(text);
    // An empty text and "00:00" both mean that no length is known, so the label is hidden.
    m_ui->downloadingDuration->setVisible(!text.isEmpty() && text != QLatin1String("00:00"));
}

void DownloadingOperateWd::setTitle(const QString &title)
{
    // The full title is kept apart from the label, which may hold a shortened one; resizing and
    // setLive() start from this copy.
    m_title = title;
    m_ui->downloadingTitle->setToolTip(richTip(title));
    layoutTitle(width() - 330 - badgesWidth(true));
}

void DownloadingOperateWd::layoutTitle(int budget)
{
    const QFontMetrics metrics = m_ui->downloadingTitle->fontMetrics();
    const int fullWidth = metrics.horizontalAdvance(m_title);
    // A title that fits is shown whole; otherwise it is cut to 20 pixels less than the budget.
    // With a budget of 300, a title 300 wide stays whole and one 400 wide is cut to 280.
    m_ui->downloadingTitle->setText(budget < fullWidth ? metrics.elidedText(m_title, Qt::ElideRight, budget - 20)
                                                       : m_title);
}

int DownloadingOperateWd::badgesWidth(bool countLive) const
{
    int width = 0;
    for (const QLabel *badge : { m_ui->downloadingQuality, m_ui->downloading_live_lab, m_ui->downloadingSubtitle }) {
        // Each shown badge takes its width plus a gap of 11: badges of 40 and 30 pixels need 51 +
        // 41 = 92. isVisibleTo() counts them even before the row is on screen.
        if (badge->isVisibleTo(this) && (countLive || badge != m_ui->downloading_live_lab))
            width += badge->width() + 11;
    }
    return width;
}

void DownloadingOperateWd::setRowNumber(int number)
{
    // Numbers below ten get a leading zero: 7 becomes "07", 12 stays "12".
    m_ui->downloadingIndex->setText(number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number));
}

void DownloadingOperateWd::setQualityText(const QString &text)
{
    m_ui->downloadingQuality->setText(text);
}

void DownloadingOperateWd::setQualityVisible(bool visible)
{
    m_ui->downloadingQuality->setVisible(visible);
}

void DownloadingOperateWd::setSubtitleVisible(bool visible)
{
    m_ui->downloadingSubtitle->setVisible(visible);
}

void DownloadingOperateWd::setLrcBadge()
{
    m_ui->downloadingSubtitle->setText(QStringLiteral("LRC"));
}

void DownloadingOperateWd::setLive(bool live)
{
    if (live != isLive()) {
        m_ui->downloading_live_lab->setVisible(live);
        // The live badge takes room from the title, so the title is laid out again, and only after
        // the label has changed.
        setTitle(m_title);
    }
    // A live row offers the end button in place of pause. Both are set on every call, even when
    // the live flag is unchanged.
    m_ui->download_end_btn->setVisible(live);
    m_ui->downloading_op_btn->setVisible(!live);
}

void DownloadingOperateWd::setAudioTrackMissing(bool missing)
{
    m_ui->downloadingAudioNote->setVisible(missing);
}

void DownloadingOperateWd::translateAudioNote()
{
    m_ui->downloadingAudioNote->setText(tr("Chosen audio language not offered: original audio"));
    m_ui->downloadingAudioNote->setToolTip(
        richTip(tr("The stream has no audio in the language you chose, so its original audio is downloaded.")));
}

void DownloadingOperateWd::setSourceUrl(const QString &url)
{
    // The cleaned link is the one that is copied, opened and reported.
    m_sourceLink = stripDownloadParams(url);
}

void DownloadingOperateWd::setMediaLocation(int kind)
{
    // The kind is stored before the early return because the thumbnail callback reads it to decide
    // whether its picture is final.
    m_kind = kind;
    const QString tile = kindPicturePath(kind);
    // The kind's picture is only a placeholder, so it never replaces a thumbnail that is already
    // shown.
    if (m_thumbnailShown || tile == m_kindTile)
        return;
    m_kindTile = tile;
    m_ui->downloadingSnapshot->setPixmap(kindPicture(kind));
}

// While the kind is 0 a shown thumbnail can still be replaced by one from another address; once a
// picture has arrived with a known kind, later calls are ignored.
void DownloadingOperateWd::setThumbnail(const QString &url)
{
    if (m_thumbnailSettled || url == m_thumbnailUrl)
        return;
    m_thumbnailUrl = url;
    PictureFetcher::instance()->fetchScaled(url, kTileHeight, this, [this, url](const QPixmap &picture) {
        // A late answer for an earlier address is dropped. A failed one leaves the address stored,
        // so asking for the same one again does nothing until askPicturesAgain() clears it.
        if (picture.isNull() || url != m_thumbnailUrl)
            return;
        showThumbnail(picture);
        m_thumbnailSettled = m_kind != 0;
    });
}

void DownloadingOperateWd::showThumbnail(const QPixmap &picture)
{
    // The height is the divisor below, so an empty picture must stop here.
    if (picture.height() == 0)
        return;
    // The picture is scaled to the tile's height and centred. One of 1280 by 720 becomes 124 wide
    // and fills the tile; 640 by 480 becomes 93 wide and starts at 15, with grey on both sides; a
    // 2:1 picture becomes 140 wide, starts at -8 and loses its edges.
    const int width = picture.width() * kTileHeight / picture.height();
    const QPixmap scaled = picture.scaled(width, kTileHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap tile(kTileWidth, kTileHeight);
    tile.fill(QColor(247, 247, 247));
    QPainter painter(&tile);
    painter.drawPixmap((kTileWidth - width) / 2, 0, scaled);
    // The painter has to finish before the pixmap it draws on is handed to the label.
    painter.end();
    m_ui->downloadingSnapshot->setPixmap(tile);
    m_thumbnailShown = true;
}

void DownloadingOperateWd::setFavicon(const QString &url)
{
    // Unlike the thumbnail, the icon is never final: a new address replaces it at any time.
    if (url == m_faviconUrl)
        return;
    m_faviconUrl = url;
    PictureFetcher::instance()->fetchScaled(url, kFaviconSide, this, [this, url](const QPixmap &picture) {
        if (!picture.isNull() && url == m_faviconUrl)
            m_ui->downloadingFavicon->setPixmap(picture);
    });
}

void DownloadingOperateWd::askPicturesAgain()
{
    // Copies are needed because the members are cleared below. Clearing is what lets the same
    // address pass the equality test in setFavicon() and setThumbnail(); an empty address still
    // equals the cleared one and is not fetched.
    const QString favicon = m_faviconUrl;
    const QString thumbnail = m_thumbnailUrl;
    for (const QString &url : { favicon, thumbnail })
        PictureFetcher::instance()->forgetFailure(url);
    m_faviconUrl.clear();
    setFavicon(favicon);
    if (m_thumbnailShown)
        return;
    m_thumbnailUrl.clear();
    setThumbnail(thumbnail);
}

void DownloadingOperateWd::onEndDownloadClicked()
{
    // The question is a dialog, and the row may be deleted while it is open. The guarded pointer
    // turns null in that case, and the test after it keeps the code away from the row's members.
    const QPointer<DownloadingOperateWd> self(this);
    // A setting of 1 skips the question; otherwise a refusal leaves the recording running.
    if (Config::instance()->stopDownloadM3u8DontRemindMeAgain() != 1 && !StopDownloadMessageBox::ask(this))
        return;
    if (!self)
        return;
    const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, true);
    if (item)
        DataManage::instance()->endRecording(item);
}

void DownloadingOperateWd::onPrivateVideoLoginClicked()
{
    // The code may have changed since the button was shown, for instance to 0 by a restart, so it
    // is tested again.
    if (isSignInCode(m_resultCode))
        openSiteInBrowse();
}

// The sign-in page the request met, or the front page of the site that refused it, as the engine named them; else
// the front page of the link's site, where the user finds its sign-in.
void DownloadingOperateWd::openSiteInBrowse()
{
    const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, true);
    if (!item)
        return;
    const QString signIn = item->signInUrl.isEmpty() ? CefCookiesManage::frontPage(item->sourceUrl) : item->signInUrl;
    CefCookiesManage::instance()->requestSiteLogin(signIn, item->sourceUrl, QString::number(m_fileId),
                                                   CefCookiesManage::OpReparseItem, -1);
}

void DownloadingOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    // An older menu is closed first, so the row has one menu at a time.
    if (m_menu)
        m_menu->close();
    auto *menu = new DownloadingMenu(this);
    m_menu = menu;
    // Must come before the position is worked out, since it sets the width and height used below.
    menu->setEndDownloadVisible(isLive());
    QPoint position = event->globalPos();
    if (g_mainWindow && g_mainWindow->isMaximized())
        position.rx() -= 186;
    position -= QPoint(9, 9);
    const QScreen *screen = QGuiApplication::screenAt(position);
    // No screen is found when the moved point lies outside them all; the primary one is used then.
    const QRect available = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // Keeps the menu within the free area. With a right edge of 1919, a menu 186 wide at 1850
    // would reach 2036, so it moves to 1733; the bottom edge works the same way.
    if (position.x() + menu->width() > available.right())
        position.setX(available.right() - menu->width());
    if (position.y() + menu->height() > available.bottom())
        position.setY(available.bottom() - menu->height());
    menu->move(position);
    menu->show();
    // The menu closes itself on losing the focus, so it has to get the focus first.
    menu->setFocus();
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingOperateWd::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sClose, this, &DownloadingOperateWd::onMenuClose);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    // Colours the selected row while the menu is open; onMenuClose() takes the colour away. The
    // timer is bound to the row, so it does not fire once the row is deleted.
    QTimer::singleShot(20, this, [this] {
        if (m_page)
            m_page->setStyleSheet(QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }"));
    });
}

void DownloadingOperateWd::onCopyLink()
{
    setClipboardText(m_sourceLink);
    onMenuClose();
}

void DownloadingOperateWd::onOpenLinkInBrowser()
{
    DataManage::instance()->viewLink(m_sourceLink);
    onMenuClose();
}

void DownloadingOperateWd::onMenuClose()
{
    // Clears the page's whole style sheet, so a sheet set on the page for another purpose would go
    // too. A second call does no harm, as when a choice is followed by the menu's loss of focus.
    if (m_page)
        m_page->setStyleSheet(QString());
}

void DownloadingOperateWd::enterEvent(QEvent *event)
{
    // The percentage written by setProgress() is seen only while the pointer is over the row;
    // leaveEvent() swaps the two labels back.
    m_ui->link_progesstxt->show();
    m_ui->link_progesstxt_2->hide();
    QWidget::enterEvent(event);
}

void DownloadingOperateWd::leaveEvent(QEvent *event)
{
    m_ui->link_progesstxt->hide();
    m_ui->link_progesstxt_2->show();
    QWidget::leaveEvent(event);
}

void DownloadingOperateWd::resizeEvent(QResizeEvent *event)
{
    // Works from the stored full title, so widening the row brings back text that was cut before.
    if (!m_title.isEmpty())
        layoutTitle(width() - 350 - badgesWidth(false));
    QWidget::resizeEvent(event);
}

void DownloadingOperateWd::fitLoginButton()
{
    QPushButton *login = m_ui->downloading_login_btn;
    login->setText(tr("Login"));
    // The font of its style sheet, not the inherited one, measures the label.
    login->ensurePolished();
    // The label gets 6 pixels on each side, with 56 as the least width: a text of 40 gives 52 and
    // so 56, one of 60 gives 72. A longer word in another language therefore widens the button.
    login->setFixedWidth(qMax(56, textWidth(login->text(), login->font()) + 2 * 6));
}

// The queue page sets keys of its own context too.
QString DownloadingOperateWd::translatedStatusKey(const QString &key)
{
    const QByteArray text = key.toUtf8();
    const QString own = QCoreApplication::translate("DownloadingOperateWd", text.constData());
    // Qt returns the source text when it finds no translation, so an unchanged result means this
    // context lacks the key and the other one is tried. If both lack it, the key itself is shown.
    return own != key ? own : QCoreApplication::translate("DownloadingWd", text.constData());
}

void DownloadingOperateWd::onLanguageChanged()
{
    fitLoginButton();
    // An error line is already translated and may contain markup, so it cannot be looked up as a
    // key. It is built again from m_resultCode and the stored text.
    if (m_showsError)
        setErrorStatus(m_errorText);
    else if (m_statusAction == StatusAction::None)
        m_ui->downloadingStatus->setText(translatedStatusKey(m_statusKey) + m_statusHeld);
    setButtonTooltips();
    translateAudioNote();
}
