/*
 * Shows the logged-in user's name and e-mail in a small frameless pop-up with two actions. The
 * constructor builds and styles the form, then reads the name and e-mail from the User service
 * once; nothing here refreshes them while the card is open. Logging out is done here, while
 * changing the password is passed on through a signal.
 */
#include "ucnormallicense.h"

#include "ui_ucnormallicense.h"

#include "services/user.h"

#include <QFrame>

namespace {

// The selectors depend on object names and on the accountRole property of the form's widgets; a
// widget whose name or role differs gets none of these rules.
const char kCardStyle[] = R"(
QFrame#baseMainFrame { background: #FFF; border: 1px solid #EFEFEF; }
QFrame#frame { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(252,252,252), stop:1 rgb(240,240,240));
               border: 0; }
QWidget#widget { background: none; }
QLabel[accountRole="ucName"] { font-size: 18px; font-family: "Open Sans Semibold"; color: #5F5F5F; }
QLabel[accountRole="ucEmail"] { font-size: 12px; font-family: "Open Sans Semibold"; color: #8F8F8F; }
QLabel[accountRole="separator"] { background: #EFEFEF; border-radius: 1px; }
QPushButton[accountRole="ucButton"] { border: 0; font-size: 14px; font-family: "Open Sans"; color: #909090;
                                      background: #FFF; }
QPushButton[accountRole="ucButton"]:hover { background: rgb(247, 247, 247); }
)";

} // namespace

UcNormalLicense::UcNormalLicense(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::UcNormalLicense)
{
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    setWindowTitle(tr("Account"));
    contentFrame()->setStyleSheet(QLatin1String(kCardStyle));
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    adjustToContent();
    // The base made it see-through where a compositor runs, and opaque where none does.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocus();
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcNormalLicense::onChangePwdClicked);
    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcNormalLicense::onLogoutClicked);
    m_ui->ucNormalNameLabel->setText(User::instance()->fullName());
    m_ui->ucNormalEmailLabel->setText(User::instance()->email());
}

UcNormalLicense::~UcNormalLicense()
{
    delete m_ui;
}

void UcNormalLicense::onChangePwdClicked()
{
    // Closed first, so the pop-up is gone before a receiver opens its window. Although
    // WA_DeleteOnClose is set, close() only schedules the deletion, and the object is still alive
    // for the emit.
    close();
    emit sChangePwd();
}

void UcNormalLicense::onLogoutClicked()
{
    User::instance()->logout();
    close();
}
