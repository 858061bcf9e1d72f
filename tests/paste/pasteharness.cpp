/*
 * Builds the surroundings the paste tests run in, in a fixed order: a temporary home and a demo
 * site, the program's environment pointed at that home, then configuration, analytics, the engine,
 * and last the database and download manager singletons. A failed check ends start() with false,
 * and what was built by then stays until the destructor.
 */
#include "pasteharness.h"

#include "app/ganalytics.h"
#include "app/productconfig.h"
#include "data/database.h"
#include "engine/datamanage.h"
#include "realengine.h"
#include "shell/remoteserverreplies.h"

#include <QCoreApplication>
#include <QDebug>

PasteHarness::PasteHarness() = default;

PasteHarness::~PasteHarness()
{
    // The body runs before the members are destroyed, so the engine stops while the demo site and
    // the analytics server still exist.
    stopRealEngine();
    delete m_replies;
}

QString PasteHarness::home() const
{
    return m_home->path() + QStringLiteral("/home");
}

bool PasteHarness::start()
{
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    m_home = std::make_unique<TestHome>();
    DemoSite::Options options;
    options.servicesUp = false;
    options.mediaFolder = QStringLiteral(TUNEBROOK_DEMOSITE_MEDIA);
    m_site = std::make_unique<DemoSite>(options);
    QString error;
    if (!m_home->isValid() || !m_site->start(&error) || !m_site->prepareHome(home(), &error)) {
        qWarning().noquote() << "demo site:" << error;
        return false;
    }
    m_site->applyProgramEnvironment(home());
    if (!loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)))
        return false;
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setEndpoint(QUrl(m_analytics.baseUrl()));
    analytics->setClientId(QStringLiteral("test-client"));
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setSendInterval(20);
    analytics->setEnabled(true);
    m_analytics.route("/mp/collect", TestHttpServer::Response::json("{}", 204));
    if (!loadRealEngine())
        return false;
    Database::instance();
    DataManage::instance();
    m_replies = new RemoteServerReplies;
    return true;
}

int PasteHarness::analyticsHits(const QByteArray &eventName) const
{
    int hits = 0;
    // The name is matched with its JSON quotes, so a longer name that merely contains it does not
    // count. A request counts once however often its body names the event.
    for (const TestHttpServer::Request &request : m_analytics.requests("/mp/collect"))
        hits += request.body.contains("\"" + eventName + "\"") ? 1 : 0;
    return hits;
}
