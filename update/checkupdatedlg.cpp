/*
 * Implements the small window that shows either a running check or its closing tip. The
 * constructor sets the look and the buttons; after that the caller drives it through setShowState,
 * setProgress and setShowTip. The state is best set before the window is shown, because modality
 * changes only while it is hidden.
 */
#include "checkupdatedlg.h"

#include "ui_checkupdatedlg.h"
#include "update/upgradelook.h"
#include "update/windowdrag.h"
#include "widgets/customshadoweffect.h"
#include "widgets/mainwindowcard.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

void centerOnDesktop(QWidget *widget)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    widget->move((desktop.width() - widget->width()) / 2, (desktop.height() - widget->height()) / 2);
}

CheckUpdateDlg::CheckUpdateDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::checkupdatedlg>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("checkupdatedlg"));
    m_ui->setupUi(this);
    setModal(true);
    UpgradeLook::makeFrameless(this, true);
    // Its card is a picture placed by hand, with no layout whose rim could be dropped: without a compositor the
    // window is cut to it.
    makeCardWindow(this, m_ui->label->geometry(), 3);
    m_ui->label->setPixmap(QPixmap(QStringLiteral(":/image/upgrade_bg@2x.png")));
    m_ui->label->setScaledContents(true);
    m_ui->tip_closebtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    // The rules select widgets by object name, so renaming one in the form silently drops its
    // look.
    setStyleSheet(QStringLiteral(
        "QLabel#label { background: rgb(255, 255, 255); border: 1px solid rgba(0, 0, 0, 0.1); border-radius: 3px; }"
        "QLabel#progress_lab, QLabel#tip_lab { font-family: 'Poppins'; font-size: 16px; color: #000000; }"
        "QLabel#tip_txt_lab { font-family: 'Poppins'; font-size: 12px; color: #000000; }"
        "QPushButton#progress_btn { background: #F5F5F7; border: none; border-radius: 15px; font-family: 'Poppins'; "
        "font-size: 16px; color: #696969; }"
        "QPushButton#tip_closebtn { background: transparent; border: none; padding: 0px; }"));
    applyCardShadow(m_ui->label);
    WindowDrag::install(this);
    connect(m_ui->progress_btn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    // The close button has two connections, which run in the order they were made: the cancel
    // signal goes out before the window closes. The other button only emits the signal.
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &CheckUpdateDlg::close);
}

CheckUpdateDlg::~CheckUpdateDlg() = default;

void CheckUpdateDlg::onLanguageChanged()
{
    // retranslateUi puts the form's own texts back, so the tip set at run time is saved and
    // restored. It stays in its old language until the next setShowTip.
    const QString tip = m_ui->tip_txt_lab->text();
    m_ui->retranslateUi(this);
    m_ui->tip_txt_lab->setText(tip);
}

void CheckUpdateDlg::showCentered()
{
    centerOnDesktop(this);
    show();
}

// Qt applies a changed modality to a visible window only after it is hidden and shown again.
void CheckUpdateDlg::setShowState(int state)
{
    // Only the progress view blocks: the tip after a silent check must not hold the program up.
    if (!isVisible())
        setModal(state == SHOW_PROGRESS);
    // A state other than the two named ones hides both views.
    m_ui->progress_wd->setVisible(state == SHOW_PROGRESS);
    m_ui->tipWd->setVisible(state == SHOW_TIP);
}

void CheckUpdateDlg::setProgress(int progress)
{
    // Values out of range are ignored, not clamped: 101 leaves the bar where it was.
    if (progress < 0 || progress > 100)
        return;
    m_ui->checkupdate_progress_bar->setValue(progress);
    // Paints at once instead of waiting for the event loop, so a last step to 100 is drawn even if
    // the caller closes the window right after.
    m_ui->checkupdate_progress_bar->repaint();
}

void CheckUpdateDlg::setShowTip(const QString &tip)
{
    m_ui->tip_txt_lab->setText(tip);
}
