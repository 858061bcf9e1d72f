/*
 * Sets up the world the account window tests run in and gives them ways to drive it. start() must
 * succeed first: it brings up the harness and its loopback server, then the singletons and time
 * limits. After that a test routes canned JSON replies by endpoint path, acts on widgets by object
 * name and reads back request bodies. ClosingServer stands in for a backend that drops
 * connections, and useBackend() points requests at it.
 */
#include "accountfixture.h"

#include "account/accountdialog.h"
#include "account/accountrequest.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/loadingwd.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QUrl>

namespace AccountData {
// A namespace-scope const has internal linkage by default; the extern declarations in the included
// header let other test files link to these.
const QString kEmail = QStringLiteral("ann@mail.example");
const QString kName = QStringLiteral("Ann Lee");
}

namespace FormDriver {

QString labelText(QWidget *window, const char *name)
{
    return child<QLabel>(window, name)->text();
}

bool loading(QWidget *window)
{
    // isHidden() reflects the overlay's own state, while isVisible() would also be false whenever
    // the window itself is not shown.
    return !window->findChild<LoadingWd *>()->isHidden();
}

void type(QWidget *window, const char *name, const QString &text)
{
    child<QLineEdit>(window, name)->setText(text);
}

void click(QWidget *window, const char *name)
{
    // click() does nothing on a disabled button, and it returns after the connected slots have
    // run.
    child<QPushButton>(window, name)->click();
}

} // namespace FormDriver

ClosingServer::ClosingServer()
{
    // No port is given, so the system picks a free one; baseUrl() reads it back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &ClosingServer::onConnection);
}

QString ClosingServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void ClosingServer::onConnection()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Peeking leaves the bytes buffered, so headers split over several reads are looked at
            // again from the start.
            const QByteArray head = socket->peek(socket->bytesAvailable());
            const int end = head.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // "POST /login HTTP/1.1" yields "/login". A query string would stay in, and hitCount()
            // matches exactly.
            m_paths << head.split(' ').value(1);
            socket->readAll();
            socket->abort();
            // Deferred, because this runs inside the socket's own signal.
            socket->deleteLater();
        });
    }
}

bool AccountFixture::start()
{
    // Capturing starts first, so output from the harness start is included.
    m_capture = std::make_unique<MessageCapture>();
    if (!m_harness.start())
        return false;
    CefBridge::createInstance();
    Grabhiveutil::setHttpTimeout(1500);
    AccountRequest::setTransferTimeout(1500);
    AccountRequest::setResendDelayOverride(20);
    AccountDialog::setToastTime(150, 100);
    User::instance();
    return true;
}

void AccountFixture::useBackend(const QString &origin)
{
    qputenv("TUNEBROOK_BACKEND_ORIGIN", origin.toUtf8());
}

QByteArray AccountFixture::path(const QString &url)
{
    return QUrl(url).path().toUtf8();
}

QByteArray AccountFixture::reply(const QString &code, const QString &message, const QJsonObject &data)
{
    const QJsonObject envelope { { QStringLiteral("code"),
                                   QJsonObject { { QStringLiteral("error"), code }, { QStringLiteral("msg"), message } } },
                                 { QStringLiteral("data"), data } };
    return QJsonDocument(envelope).toJson();
}

QJsonObject AccountFixture::bodyOf(const QByteArray &body)
{
    // Malformed JSON or a top-level array gives an empty object, not an error.
    return QJsonDocument::fromJson(body).object();
}

void AccountFixture::routeKnownUser(const QString &token, const QString &notice)
{
    const AppUrl *urls = AppUrl::instance();
    server().route(path(urls->login()),
                   TestHttpServer::Response::json(reply(QStringLiteral("00000"), QString(),
                                                        { { QStringLiteral("token"), token } })));
    const QJsonObject user { { QStringLiteral("id"), 7 },
                             { QStringLiteral("username"), QStringLiteral("Ann") },
                             { QStringLiteral("lastname"), QStringLiteral("Lee") },
                             { QStringLiteral("email"), AccountData::kEmail },
                             { QStringLiteral("pwd_notice"), notice } };
    server().route(path(urls->getUserInfo()),
                   TestHttpServer::Response::json(reply(QStringLiteral("00000"), QString(), user)));
}

void AccountFixture::forgetAccount()
{
    User::instance()->logout();
    Config *config = Config::instance();
    config->setRememberLogin(false);
    config->setRememberLoginAccount(QString());
    config->setRememberLoginPwd(QString());
    config->setRegisterEmail(QString());
    config->setRegisterPwdNotice(QString());
    for (const QString &email : Database::instance()->loginEmails())
        Database::instance()->removeLoginEmail(email);
}
