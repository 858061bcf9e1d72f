#include "settingaccountpage.h"

#include "services/user.h"
#include "settings/settingstyles.h"
#include "ui_settingaccountpage.h"

#include <QDebug>
#include <QDialog>
#include <QPointer>

namespace {

// Never the real password: the field only shows that one is set.
const QString kDummyPassword = QStringLiteral("123456");

// The static local is created on first use, so a maker can be registered before any page exists.
// Returning a reference lets the setter replace it in place.
SettingAccountPage::WindowMaker &changeEmailMaker()
{
    static SettingAccountPage::WindowMaker maker;
    return maker;
}

SettingAccountPage::WindowMaker &changePasswordMaker()
{
    static SettingAccountPage::WindowMaker maker;
    return maker;
}

} // namespace

SettingAccountPage::SettingAccountPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SettingAccountPage>())
{
    m_ui->setupUi(this);
    m_ui->lineEdit->setText(kDummyPassword);
    updateAccountInfo();
    connect(m_ui->changeEmailBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangeEmailBtnClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangePwdBtnClicked);
    // The page is the receiver, so Qt drops this connection when the page is destroyed.
    connect(User::instance(), &User::sUserInfoUpdate, this, &SettingAccountPage::onUserLogin);
    applyStyles();
}

SettingAccountPage::~SettingAccountPage() = default;

void SettingAccountPage::applyStyles()
{
    // The object name goes into the selector, so the rule matches this one widget and not others
    // nested in it.
    for (QLabel *label : { m_ui->email_label, m_ui->pwd_label })
        label->setStyleSheet(QStringLiteral("QLabel#%1{font-size: 12px; font-weight:460; line-height: 16px; "
                                            "color: #797979; }")
                                 .arg(label->objectName()));
    for (QLineEdit *edit : { m_ui->emailEdit, m_ui->lineEdit })
        edit->setStyleSheet(QStringLiteral("QLineEdit#%1{border-radius: 4px; padding: 0 12px 0 12px; "
                                           "font-size: 14px;font-weight:460; line-height: 20px; color: #101417;  "
                                           "border:1px solid #DEE3EF; }")
                                .arg(edit->objectName()));
    // %1 occurs twice and one arg() call fills both places; %2 is the edition's picture folder for
    // the hover image.
    for (QPushButton *button : { m_ui->changeEmailBtn, m_ui->changePwdBtn })
        button->setStyleSheet(QStringLiteral("QPushButton#%1{ border:0; image:url(:/image/setting/edit.png); background: transparent; padding: 0; } "
                                             "QPushButton#%1:hover{ image:url(:/image/setting/%2/edit_hover.png); background: transparent; }")
                                  .arg(button->objectName(), editionFolder()));
    m_ui->account_label->setStyleSheet(QStringLiteral("QLabel#account_label{font-size: 14px;font-weight:460;  "
                                                      "line-height: 16px;color: #101417; background: transparent; }"));
}

void SettingAccountPage::updateAccountInfo()
{
    User *user = User::instance();
    if (user->isLoggedIn())
        m_ui->emailEdit->setText(user->email());
}

void SettingAccountPage::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    m_ui->lineEdit->setText(kDummyPassword);
}

void SettingAccountPage::setChangeEmailWindow(WindowMaker maker)
{
    changeEmailMaker() = std::move(maker);
}

void SettingAccountPage::setChangePasswordWindow(WindowMaker maker)
{
    changePasswordMaker() = std::move(maker);
}

void SettingAccountPage::onChangeEmailBtnClicked()
{
    runWindow(changeEmailMaker());
}

void SettingAccountPage::onChangePwdBtnClicked()
{
    runWindow(changePasswordMaker());
}

void SettingAccountPage::runWindow(const WindowMaker &maker)
{
    // An unset std::function throws when called, so it is tested first; a maker may also return
    // null.
    QDialog *made = maker ? maker(this) : nullptr;
    if (!made) {
        qDebug() << "[SettingAccountPage] no account window to open";
        return;
    }
    // exec() runs its own event loop, in which the dialog may be destroyed, for example together
    // with its parent. The QPointer is then null and the delete below does nothing.
    QPointer<QDialog> window(made);
    // Centres the window over the page: a page 600 wide and a window 400 wide give x = 100, which
    // mapToGlobal() turns into a screen position.
    window->move(mapToGlobal(QPoint((width() - window->width()) / 2, (height() - window->height()) / 2)));
    window->exec();
    delete window;
}

void SettingAccountPage::onUserLogin(int)
{
    updateAccountInfo();
}
