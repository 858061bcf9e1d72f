/*
 * Brings up the services and windows that the shell tests run on. start() has to succeed first,
 * because logIn() puts its reply on the harness's server before User asks for it with a token.
 * Windows come back already exposed or as null, and tips are found by scanning the application's
 * living widgets.
 */
#include "shellfixture.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/storagepath.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "shell/mainwindow.h"
#include "widgets/autoclosefloattip.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

bool ShellFixture::start()
{
    if (!m_harness.start())
        return false;
    CefBridge::createInstance();
    HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    return true;
}

QString ShellFixture::languageFile()
{
    return StoragePath::storageFolder() + QStringLiteral(".lan");
}

bool ShellFixture::logIn(const QString &email, const QString &notice)
{
    const QJsonObject user { { QStringLiteral("id"), 7 },
                             { QStringLiteral("username"), QStringLiteral("Ann") },
                             { QStringLiteral("lastname"), QStringLiteral("Lee") },
                             { QStringLiteral("email"), email },
                             { QStringLiteral("pwd_notice"), notice } };
    const QJsonObject code { { QStringLiteral("error"), QStringLiteral("00000") },
                             { QStringLiteral("msg"), QString() } };
    const QByteArray reply
        = QJsonDocument(QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("data"), user } }).toJson();
    m_harness.server().route(QUrl(AppUrl::instance()->getUserInfo()).path().toUtf8(),
                             TestHttpServer::Response::json(reply));
    QSignalSpy done(User::instance(), &User::sTokenLoginSuccess);
    User::instance()->useToken(QStringLiteral("tok-card"));
    // The signal may already have come during useToken(). Waiting then would expect a second one
    // and time out, so the spy is checked first.
    return (!done.isEmpty() || done.wait(5000)) && User::instance()->isLoggedIn();
}

std::unique_ptr<MainWindow> ShellFixture::shownMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    const int margin = window->shadowMargin();
    // The shadow takes its margin on both sides, so a margin of 10 gives 1044 by 680.
    window->resize(1024 + 2 * margin, 660 + 2 * margin);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        window.reset();
    return window;
}

QList<QWidget *> shownTips()
{
    QList<QWidget *> tips;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<AutoCloseFloatTip *>(widget) && widget->isVisible())
            tips.append(widget);
    }
    return tips;
}
