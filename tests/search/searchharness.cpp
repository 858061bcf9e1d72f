/*
 * Prepares everything the search tests run against, so that their traffic stays on a loopback
 * server. start() goes from the temporary home to the product configuration, the sign-in rules,
 * the engine and the database, and gives up at the first step that reports failure. The page and
 * picture helpers make bodies for the server's routes.
 */
#include "searchharness.h"

#include "app/ganalytics.h"
#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "realengine.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>

SearchHarness::SearchHarness() = default;

SearchHarness::~SearchHarness()
{
    // The destructor body runs before the members are destroyed, so the engine stops while its
    // home and server still exist.
    stopRealEngine();
}

bool SearchHarness::start()
{
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    m_home = std::make_unique<TestHome>();
    if (!m_home->isValid() || !m_server.isListening())
        return false;
    // The backend (online-search records) and analytics go to the loopback server.
    qputenv("TUNEBROOK_BACKEND_ORIGIN", m_server.baseUrl().toUtf8());
    GAnalytics::instance()->setEndpoint(QUrl(m_server.baseUrl()));
    if (!loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR))) {
        qWarning() << "no product configuration in" << TUNEBROOK_PROGRAM_DIR;
        return false;
    }
    m_server.route("/v.mp4",
                   TestHttpServer::Response::text(QByteArray(4096, 'v')).withHeader("Content-Type", "video/mp4"));
    // The suffix is joined to the folder's own name: a location ending in "/data" gives the
    // sibling "/data.hive/".
    const QString hive = StoragePath::dataLocation() + QStringLiteral(".hive/");
    QDir().mkpath(hive);
    QFile rules(hive + QStringLiteral("login-rules.json"));
    if (!rules.open(QIODevice::WriteOnly))
        return false;
    rules.write("[{\"domain\": \"127.0.0.1\", \"signin\": \"http://127.0.0.1/login\", \"cookies\": [\"sid\"]}]");
    // Closing flushes the rules to disk before the engine is loaded.
    rules.close();
    if (!loadRealEngine())
        return false;
    Database::instance();
    return true;
}

QByteArray SearchHarness::listPage(const QByteArray &title, int count)
{
    QByteArray body = "<html><head><title>" + title + "</title></head><body>\n";
    // The number gives each video its own address (count 2 makes n=0 and n=1), while one route
    // serves them all.
    for (int i = 0; i < count; ++i)
        body += "<video><source src=\"/v.mp4?n=" + QByteArray::number(i)
            + "\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"360\"></video>\n";
    return body + "</body></html>\n";
}

void SearchHarness::routeList(const QByteArray &path, const QByteArray &title, int count)
{
    m_server.route(path,
                   TestHttpServer::Response::text(listPage(title, count)).withHeader("Content-Type", "text/html"));
}

QByteArray SearchHarness::pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
