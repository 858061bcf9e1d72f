#pragma once

#include "messagecapture.h"
#include "searchharness.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QWidget>

#include <memory>

// A loopback port that takes a request whole and closes the connection without a word.
class ClosingServer final : public QTcpServer
{
public:
    ClosingServer();
    QString baseUrl() const;
    int hitCount(const QByteArray &path) const { return m_paths.count(path); }

private:
    void onConnection();
    QList<QByteArray> m_paths;
};

// The account windows' world: the real settings, database, account service and engine wrapper on a temporary
// home, the loopback server as the backend and the analytics endpoint, short time limits, and a capture of the
// whole debug output.
class AccountFixture final
{
public:
    bool start();

    TestHttpServer &server() { return m_harness.server(); }
    MessageCapture &capture() { return *m_capture; }
    // The backend origin the account requests go to (the loopback server unless a test moves it).
    void useBackend(const QString &origin);
    void useLoopbackBackend() { useBackend(server().baseUrl()); }

    // The path of an account endpoint ("login" -> AppUrl::login's path).
    static QByteArray path(const QString &url);
    static QByteArray reply(const QString &code, const QString &message = QString(), const QJsonObject &data = {});
    static QJsonObject bodyOf(const QByteArray &body);
    // Routes the log-in and the user information as a backend that knows the user.
    void routeKnownUser(const QString &token, const QString &notice = QStringLiteral("none"));
    // Takes every remembered and logged-in state back to a fresh install.
    static void forgetAccount();

private:
    std::unique_ptr<MessageCapture> m_capture;
    SearchHarness m_harness;
};

// Driving a form the way a user would, by the object names of its widgets.
namespace FormDriver {
template<typename T>
T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}
QString labelText(QWidget *window, const char *name);
// The busy overlay is up (whether or not the window is on screen).
bool loading(QWidget *window);
void type(QWidget *window, const char *name, const QString &text);
void click(QWidget *window, const char *name);
} // namespace FormDriver

namespace AccountData {
extern const QString kEmail;
extern const QString kName;
}
