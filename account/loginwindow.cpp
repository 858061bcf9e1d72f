/*
 * Logs a user in with e-mail and password, in two stages. onLoginBtnClicked() checks the fields
 * and onBeginNetworkLogin() sends them; the reply brings a token, which onLoginSucceeded() hands
 * to the User service. The window then waits for sTokenLoginSuccess, and onTokenLoginSuccess()
 * closes it or reports the failure. The e-mail field is the line edit of a combo box filled from
 * the database, and its text decides whether the remembered password from Config is filled in.
 */
#include "loginwindow.h"

#include "accountrequest.h"
#include "loginitemdelegate.h"
#include "ui_loginwindow.h"

#include "data/config.h"
#include "data/database.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/stdlineedit.h"

#include <QJsonObject>
#include <QListView>

namespace {

// updateDropdownArrow() finds the two arrow images in this sheet by their exact text, so a changed
// path or spacing inside url(...) must be changed there too.
const char kComboStyle[] = R"(
QComboBox { padding: 0 15px; background: white; border: 1px solid #E5E3E1; border-radius: 4px; font-size: 14px;
            color: #5C5C5C; }
QComboBox:focus { border: 1px solid rgba(28, 141, 252, 1); }
QComboBox QLineEdit { padding: 0; border: 0; background: transparent; }
QComboBox QAbstractItemView { background: white; border: 1px solid #E5E3E1; outline: 0; }
QComboBox QAbstractItemView::item { min-height: 24px; font-size: 12px; padding: 0 26px 0 16px; color: #5C5C5C; }
QComboBox QAbstractItemView::item:hover { background: rgb(245, 245, 247); color: #9C9C9C; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 50px; border: 0; }
QComboBox::down-arrow { image: url(:/image/std_dropdown.png); width: 20px; height: 20px; }
QComboBox::down-arrow:on { image: url(:/image/std_dropup.png); }
QScrollBar:vertical { width: 10px; background: transparent; }
QScrollBar::handle:vertical { background: #d0d2d4; border-radius: 5px; }
)";

// %1 stands for the suffix of the checked image's file name; the constructor fills it in with
// arg() before the sheet is set.
const char kRememberStyle[] = "QPushButton { border-image: url(:/image/batch_chackable.png); background: transparent; "
                              "padding: 0; }"
                              "QPushButton:hover { background: transparent; }"
                              "QPushButton:checked { border-image: url(:/image/batch_checked_%1.png); }";

} // namespace

LoginWindow::LoginWindow(QWidget *parent)
    : AccountDialog(parent, false)
    , m_ui(new Ui::LoginWindow)
    , m_emailEdit(new StdLineedit)
    , m_loginRequest(new AccountRequest(AccountRequest::Transport::Own, QStringLiteral("[Login]"), this))
    , m_checkRequest(new AccountRequest(AccountRequest::Transport::Shared, QStringLiteral("[Check Email]"), this))
{
    m_ui->setupUi(contentFrame());
    finishForm(tr("Login"));
    m_loginRequest->setResends(6, 1000);

    QComboBox *combo = m_ui->loginEmailComboBox;
    // The combo box takes ownership of the line edit, which is why that was created without a
    // parent.
    combo->setLineEdit(m_emailEdit);
    // Without NoInsert, pressing Enter in an editable combo box would add the typed text to the
    // list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setView(new QListView(combo));
    combo->setStyleSheet(QLatin1String(kComboStyle));
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_ui->rememberCheck->setStyleSheet(QString::fromLatin1(kRememberStyle).arg(QStringLiteral("tunebrook")));
    // Set before toggled is connected below, so that showing the stored choice does not write it
    // back to the configuration.
    m_ui->rememberCheck->setChecked(Config::instance()->rememberLogin());
    addEyeButton(m_ui->loginPwdEdit, QStringLiteral("loginPwdEye"));
    m_ui->loginPwdEdit->setStyleSheet(QStringLiteral("color: #000000;"));

    connect(m_ui->rememberBtn, &StdLabel::sClicked, m_ui->rememberCheck, &QPushButton::toggle);
    connect(m_ui->rememberCheck, &QPushButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(m_ui->loginForgetBtn, &StdLabel::sClicked, this, [this] {
        toForgetPwd = true;
        reject();
    });
    connect(m_ui->loginSignupBtn, &QPushButton::clicked, this, [this] {
        toSignup = true;
        reject();
    });
    connect(m_ui->loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    const auto submit = [this] { onLoginBtnClicked(); };
    watchField(m_emailEdit, m_ui->loginEmailLabel, [this] { validateEmail(true); }, submit);
    watchPasswordField(m_ui->loginPwdEdit, m_ui->loginPwdLabel, submit);
    connect(m_loginRequest, &AccountRequest::sSucceeded, this, &LoginWindow::onLoginSucceeded);
    reportFailures(m_loginRequest, m_ui->loginPwdLabel);
    connect(m_checkRequest, &AccountRequest::sRefused, this,
            [this](const QString &code, const QString &message) { showRefusal(m_ui->loginEmailLabel, code, message); });
    // The service outlives this window. With this as the receiver, Qt drops the connection when
    // the window is destroyed.
    connect(User::instance(), &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);

    combo->addItems(Database::instance()->loginEmails());
    // Keeps the sheet with its arrows, before updateDropdownArrow() may replace it on the widget.
    m_comboStyleSheet = combo->styleSheet();
    auto *delegate = new LoginItemDelegate(this);
    combo->setItemDelegate(delegate);
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);
    updateDropdownArrow();
    // Connected only after the list is filled: adding items to an empty combo box selects the
    // first one and puts its text into the field, which should not yet touch the password.
    connect(m_emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    m_emailEdit->setText(Config::instance()->rememberLoginAccount());
    // setText() emits nothing when the text stays the same, as when the remembered account is the
    // first list entry and already stands in the field. The direct call fills in the password in
    // that case too; otherwise it merely repeats the work.
    onLoginEmailText(m_emailEdit->text());
}

LoginWindow::~LoginWindow()
{
    // Ends the callbacks that use m_ui before it is freed.
    unwatchFields();
    delete m_ui;
}

void LoginWindow::setEmail(const QString &email)
{
    m_emailEdit->setText(email);
}

QString LoginWindow::typedEmail() const
{
    return m_emailEdit->text().trimmed();
}

// Runs at every change of the field. Only the full remembered address brings its password back;
// one character more or less clears the password field, so one account's password does not stay
// beside another address. The empty test matters when no account is remembered: an empty field
// would otherwise match the empty setting.
void LoginWindow::onLoginEmailText(QString text)
{
    m_ui->loginEmailComboBox->hidePopup();
    Config *config = Config::instance();
    if (!text.isEmpty() && text == config->rememberLoginAccount())
        m_ui->loginPwdEdit->setText(config->rememberLoginPwd());
    else
        m_ui->loginPwdEdit->clear();
}

// True means only that the trimmed field is not empty. The look-up started with queryServer
// reports later, through sRefused, and writes to the same label.
bool LoginWindow::validateEmail(bool queryServer)
{
    const QString email = typedEmail();
    if (email.isEmpty()) {
        showError(m_ui->loginEmailLabel, QStringLiteral("Please enter your email."));
        return false;
    }
    m_ui->loginEmailLabel->clear();
    if (queryServer)
        checkEmail(m_checkRequest, email, QStringLiteral("reset"));
    return true;
}

void LoginWindow::onLoginBtnClicked()
{
    m_ui->loginPwdLabel->clear();
    // An empty e-mail ends the test, and the password is then not checked.
    if (!validateEmail(false) || !checkPassword(m_ui->loginPwdEdit, m_ui->loginPwdLabel))
        return;
    showLoading();
    onBeginNetworkLogin(typedEmail(), m_ui->loginPwdEdit->text());
}

void LoginWindow::onBeginNetworkLogin(QString email, QString pwd)
{
    // Kept for onLoginSucceeded(), which must store the account that was sent even if the fields
    // have changed since.
    m_email = email;
    m_password = pwd;
    // A new attempt gives up the token of an earlier one, so a late report about that one is
    // ignored by onTokenLoginSuccess().
    m_handedToken.clear();
    const AppUrl *urls = AppUrl::instance();
    m_loginRequest->submit(urls->login(), { { QStringLiteral("email"), email },
                                            { QStringLiteral("password"), pwd },
                                            { QStringLiteral("site"), urls->argSite() },
                                            { QStringLiteral("product"), urls->argProduct() },
                                            { QStringLiteral("platform"), urls->argPlatformWin() },
                                            { QStringLiteral("encryption_key"), User::encryptionKey() } });
}

void LoginWindow::onLoginSucceeded(const QJsonObject &reply)
{
    // If data or token is absent or of another type, the chain yields an empty string instead of
    // failing, and the reply is treated as an error below.
    const QString token = reply.value(QLatin1String("data")).toObject().value(QLatin1String("token")).toString();
    if (token.isEmpty()) {
        hideLoading();
        showError(m_ui->loginPwdLabel, networkErrorText());
        return;
    }
    // Set before useToken(), so that a report arriving during that call already finds the token to
    // compare with.
    m_handedToken = token;
    User::instance()->useToken(token);
    Config *config = Config::instance();
    const bool remember = m_ui->rememberCheck->isChecked();
    // The account is remembered whatever the check box says; the password is stored only when it
    // is ticked, and otherwise the old one is overwritten with an empty string. This happens
    // without waiting for the service's report.
    config->setRememberLoginAccount(m_email);
    config->setRememberLogin(remember);
    config->setRememberLoginPwd(remember ? m_password : QString());
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    // The service also finishes log-ins of its own and of other windows.
    if (m_handedToken.isEmpty() || Config::instance()->accountToken() != m_handedToken)
        return;
    // Cleared before acting, so a second report for the same log-in finds no token and does
    // nothing.
    m_handedToken.clear();
    if (bSuccess) {
        succeed(tr("Logged in successfully"), false);
        return;
    }
    // The window stays open after a failure, with the fields as they are, for another try.
    hideLoading();
    AutoCloseFailedBox::showMessage(tr("Failed to login."), geometry(), this, false);
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    // The choice is stored at once, without a log-in. The stored password is left alone here; the
    // next successful reply sets or empties it.
    Config::instance()->setRememberLogin(bToggled);
}

// Shows the arrow only while the list has entries, so it must be called after the list changes.
void LoginWindow::updateDropdownArrow()
{
    QComboBox *combo = m_ui->loginEmailComboBox;
    if (combo->count() > 0) {
        combo->setStyleSheet(m_comboStyleSheet);
        return;
    }
    // The replacement is made in a copy. With no entries, "image: url(:/image/std_dropdown.png)"
    // becomes "image: none", while m_comboStyleSheet keeps the full text for later.
    QString sheet = m_comboStyleSheet;
    sheet.replace(QLatin1String("url(:/image/std_dropdown.png)"), QLatin1String("none"))
        .replace(QLatin1String("url(:/image/std_dropup.png)"), QLatin1String("none"));
    combo->setStyleSheet(sheet);
}

void LoginWindow::removeLoginItem(QModelIndex index)
{
    QComboBox *combo = m_ui->loginEmailComboBox;
    // Read first, because after removeItem() the index no longer stands for this row.
    const QString email = index.data().toString();
    Database::instance()->removeLoginEmail(email);
    Config *config = Config::instance();
    if (email == config->rememberLoginAccount()) {
        // Account and password are cleared together, so no password is kept for an address the
        // user has deleted. It comes before the field is reset below, since onLoginEmailText()
        // compares with this setting.
        config->setRememberLoginAccount(QString());
        config->setRememberLoginPwd(QString());
    }
    // Taken before removeItem(), which can change the field. Deleting an entry other than the
    // typed one puts the typed text back; deleting the typed one leaves the field empty, and the
    // password is cleared with it.
    const QString typed = m_emailEdit->text();
    combo->hidePopup();
    combo->removeItem(index.row());
    // Removing the shown row must not put another account into the field.
    m_emailEdit->setText(typed == email ? QString() : typed);
    updateDropdownArrow();
}

void LoginWindow::retranslate()
{
    m_ui->retranslateUi(contentFrame());
    // The e-mail field was created in code, so retranslateUi() does not know its placeholder.
    m_emailEdit->setPlaceholderText(tr("Email"));
}
