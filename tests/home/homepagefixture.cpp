#include "homepagefixture.h"

#include "analyticsevents.h"
#include "home/musichomepage.h"
#include "browser/cefbridge.h"
#include "widgets/picturefetcher.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

bool HomePageFixture::start()
{
    if (!m_shell.start())
        return false;
    sendAnalyticsTo(server());
    // Without a browser context the page makes no view: the content's protocol is driven through the bridge.
    // Only the page counts as the content: the server serves it.
    server().route("/download2", TestHttpServer::Response::text("<html><body>home</body></html>"));
    CefBridge::instance()->setPageUrl(CefBridge::homeContentView, server().baseUrl() + QStringLiteral("/download2"));
    PictureFetcher::instance()->setRetryPauses({ 100, 200 });
    PictureFetcher::instance()->setFailureCooldown(60000);
    return true;
}

MusicHomePage *HomePageFixture::makePage()
{
    dropPage();
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new MusicHomePage(m_window);
    layout->addWidget(m_page);
    m_window->resize(1000, 700);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    if (!QTest::qWaitForWindowActive(m_window))
        qWarning() << "the home page's window did not become active";
    return m_page;
}

void HomePageFixture::dropPage()
{
    delete m_window;
    m_window = nullptr;
    m_page = nullptr;
}

QStringList HomePageFixture::postedEvents()
{
    return postedEventNames(server());
}
