/*
 * Runs the guide from its opening to its own deletion. The constructor places it over the main
 * window and takes the prompt hold; "Got it" and the close button swap the panel for a picture
 * that a timer shrinks towards the anchor, while a click beside the panel closes at once. Both
 * ways end in done, which stops the timer, releases the hold and schedules the deletion. The owner
 * should call setPromptHold before creating a guide, and setAnchorRect before it is closed.
 */
#include "howtodownloadforsites10.h"

#include "app/appcolor.h"
#include "dialogs/guidecover.h"
#include "widgets/outsideclick.h"
#include "ui_howtodownloadforsites10.h"

namespace {

constexpr int kStepMs = 10;
constexpr int kSmallestWidth = 25;

// One function shared by all guides, kept outside any instance so that it can be set before the
// first is built. It is empty until then, and holdPrompts does nothing.
std::function<void(bool)> &promptHold()
{
    static std::function<void(bool)> hold;
    return hold;
}

void holdPrompts(bool hold)
{
    if (promptHold())
        promptHold()(hold);
}

} // namespace

HowToDownloadForSites10::HowToDownloadForSites10(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::HowToDownloadForSites10)
{
    m_ui->setupUi(this);
    m_ui->background->setAttribute(Qt::WA_StyledBackground);
    m_ui->background->setStyleSheet(
        QStringLiteral(
            "QPushButton#howtodownloadforsites_gotitBtn { background: %1; border-radius:8px; font-size:14px; "
            "font-family:Poppins,Microsoft YaHei;font-weight:600; color: %3;}"
            "QPushButton#howtodownloadforsites_gotitBtn:hover { background: %2; }"
            "QWidget#background { border-radius: 8px; background-color: %4; }")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"),
                 AppColor::instance()->appButtonText(), QLatin1String(GuideCover::panelColour())));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onCloseClicked);
    connect(m_ui->howtodownloadforsites_gotitBtn, &QPushButton::clicked, this,
            &HowToDownloadForSites10::onGotItClicked);
    // Not modal: a click beside the guide closes it and does what it was meant to do.
    GuideCover::placeOverMainWindow(this);
    OutsideClick::install(this, m_ui->background, [this] { close(); });
    holdPrompts(true);
    m_closeTimer.setInterval(kStepMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &HowToDownloadForSites10::onTimeout);
    m_closingPicture = new QLabel(this);
    m_closingPicture->setObjectName(QStringLiteral("closingPicture"));
    m_closingPicture->setScaledContents(true);
    m_closingPicture->hide();
}

HowToDownloadForSites10::~HowToDownloadForSites10()
{
    m_closeTimer.stop();
    // Covers a guide destroyed without having been closed, for example along with its parent;
    // after done it has no effect.
    finish();
    delete m_ui;
}

void HowToDownloadForSites10::setPromptHold(std::function<void(bool)> hold)
{
    promptHold() = std::move(hold);
}

void HowToDownloadForSites10::setStep1Text(const QString &text)
{
    m_ui->howtodlsites_label1->setText(text);
}

void HowToDownloadForSites10::setStep2Text(const QString &text)
{
    m_ui->howtodlsites_label2->setText(text);
}

void HowToDownloadForSites10::setStep3Text(const QString &text)
{
    m_ui->howtodlsites_label3->setText(text);
}

// Steps count from 1; any number outside 1 to 3 gives an empty string.
QString HowToDownloadForSites10::stepText(int step) const
{
    const QLabel *steps[] = { m_ui->howtodlsites_label1, m_ui->howtodlsites_label2, m_ui->howtodlsites_label3 };
    return step >= 1 && step <= 3 ? steps[step - 1]->text() : QString();
}

void HowToDownloadForSites10::setAnchorRect(const QRect &rect)
{
    // The rectangle comes in screen coordinates and is kept in the guide's own, so the guide must
    // already be in its place. If it is never set, the picture shrinks towards the guide's top
    // left corner.
    m_anchor = mapFromGlobal(rect.topLeft());
}

void HowToDownloadForSites10::onGotItClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::onCloseClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::startCloseAnimation()
{
    m_closeTimer.start();
    // Read only for the fold: opening the guide (with the first Browse) stays light.
    if (m_closingPicture->pixmap().isNull())
        m_closingPicture->setPixmap(QPixmap(QStringLiteral(":/image/how_to_download_for_sites.png")));
    const QRect panel = m_ui->background->geometry();
    m_ui->background->hide();
    m_closingPicture->show();
    m_closingPicture->setGeometry(panel);
}

// One step of the fold. The width loses about a sixth, and the right edge and the top each go half
// of the way to the target. With x 100, width 600 and a target x of 900, the new width is 500 and
// the new left 100 - (600 - 900) / 2 = 250, so the right edge lands on 750.
void HowToDownloadForSites10::onTimeout()
{
    const QRect picture = m_closingPicture->geometry();
    const int x = picture.x();
    const int y = picture.y();
    const int w = picture.width();
    // This is always reached: from 25 pixels up, a sixth is more than 4, so every tick takes at
    // least 4 pixels off.
    if (w < kSmallestWidth) {
        m_closeTimer.stop();
        close();
        return;
    }
    const int targetX = m_anchor.x() + 20;
    const int targetY = m_anchor.y() + 6;
    const int newWidth = w - int(w - w / 1.2);
    const int newLeft = x - (x + newWidth - targetX) / 2;
    const int newTop = y - (y - targetY) / 2;
    const int newHeight = int(w / 1.7);
    m_closingPicture->setGeometry(newLeft, newTop, newWidth, newHeight);
}

void HowToDownloadForSites10::done(int result)
{
    QDialog::done(result);
    m_closeTimer.stop();
    finish();
    // Deferred because the call may come from the guide's own timer or button, which must return
    // first. A guide therefore has to be created with new, and its pointer dropped once it closes.
    deleteLater();
}

// Runs from done and again from the destructor; the flag makes each guide release the prompts only
// once.
void HowToDownloadForSites10::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    holdPrompts(false);
}

void HowToDownloadForSites10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    GuideCover::paintDimLayer(this);
}
