/*
 * Runs a modal yes/no question and keeps its tick in two places. The constructor copies the stored
 * setting into m_dontRemind, clicks on the tick change that member alone, and onAccept() writes it
 * back. ask() owns the whole run: it creates the box, waits for the answer and schedules the
 * deletion.
 */
#include "stopdownloadmessagebox.h"

#include "ui_stopdownloadmessagebox.h"

#include "data/config.h"
#include "widgets/customshadoweffect.h"
#include "widgets/mainwindowcard.h"

#include <QPointer>

StopDownloadMessageBox::StopDownloadMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::StopDownloadMessageBox>())
{
    // Creates the child widgets, so it has to run before anything below reaches through m_ui.
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    coverMainWindow(this);
    m_dontRemind = Config::instance()->stopDownloadM3u8DontRemindMeAgain() == 1;
    showTick();
    // Added to the sheet the form already has, so its other rules stay in force.
    m_ui->frame->setStyleSheet(
        m_ui->frame->styleSheet()
        + QStringLiteral("QPushButton#stopDlMsgBox_confirmBtn { background: %1; border-radius:4px; font-size: 16px;"
                         "font-weight:460; color: white; }QPushButton#stopDlMsgBox_confirmBtn:hover { background: %2; }")
              .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)")));
    applyCardShadow(m_ui->frame);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->stopDlMsgBox_confirmBtn, &QPushButton::clicked, this, &StopDownloadMessageBox::onAccept);
    connect(m_ui->dontRemindMeAgain, &StdWidget::sClicked, this, &StopDownloadMessageBox::onDontRemindMeAgain);
}

StopDownloadMessageBox::~StopDownloadMessageBox() = default;

bool StopDownloadMessageBox::ask(QWidget *parent)
{
    // The parent row may go while the box runs; it then takes the box with it.
    QPointer<StopDownloadMessageBox> box = new StopDownloadMessageBox(parent);
    centreOnMainWindow(box);
    // A nested event loop runs here, so the box may be gone on return. The answer is therefore
    // kept in a local, and a box destroyed meanwhile counts as not confirmed.
    const bool confirmed = box->exec() == QDialog::Accepted;
    if (box)
        box->deleteLater();
    return confirmed;
}

void StopDownloadMessageBox::onDontRemindMeAgain()
{
    m_dontRemind = !m_dontRemind;
    showTick();
}

void StopDownloadMessageBox::showTick()
{
    m_ui->dontRemindCheck->setPixmap(QPixmap(m_dontRemind ? QStringLiteral(":/image/batch_checked@2x_tunebrook.png")
                                                          : QStringLiteral(":/image/batch_chackable@2x.png")));
}

void StopDownloadMessageBox::onAccept()
{
    // Zero is written too, so clearing the tick undoes an earlier choice.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(m_dontRemind ? 1 : 0);
    accept();
}
