#include "updatefixture.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTimer>

// Static because the installer gets its runner from a factory and the tests hold no pointer to it.
QList<QStringList> RecordingRunner::runs;
int RecordingRunner::exitCode = 0;
bool RecordingRunner::hasPkexec = true;

UpdateFixture::UpdateFixture() = default;

bool UpdateFixture::start()
{
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    m_home = std::make_unique<TestHome>();
    if (!m_home->isValid() || !m_server.isListening())
        return false;
    pointWebAt(m_server.baseUrl());
    qputenv("TUNEBROOK_INSTALLER_ORIGIN", m_server.baseUrl().toUtf8());
    if (!loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)))
        return false;
    // Has to precede the first Grabhiveutil::instance(), whose load result decides the return
    // value.
    Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
    Database::instance();
    return Grabhiveutil::instance()->isLoaded();
}

QByteArray UpdateFixture::manifestPath()
{
    return "/download-software/updates/upgrade-linux.json";
}

QByteArray UpdateFixture::packagePath()
{
    return "/download-software/tunebrook-linux.deb";
}

void UpdateFixture::serveManifest(const QJsonObject &manifest)
{
    serveManifestText(QJsonDocument(manifest).toJson());
}

void UpdateFixture::serveManifestText(const QByteArray &text)
{
    m_server.route(manifestPath(), TestHttpServer::Response::json(text));
}

QJsonObject UpdateFixture::servePackage(qint64 size, const QString &version, bool forced)
{
    // Digest and size are taken from the very bytes served, so the pair matches until a test
    // replaces one side.
    const QByteArray package = TestHttpServer::patternBytes(0, size);
    TestHttpServer::Response response;
    response.body = package;
    response.acceptRanges = true;
    m_server.route(packagePath(), response);
    const QJsonObject manifest { { "version", version },
                                 { "forceUpdate", forced },
                                 { "remark", "<b>Release Notes:</b><br>1. Faster downloads" },
                                 { "sha256", QString::fromLatin1(
                                                 QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()) },
                                 { "size", size } };
    serveManifest(manifest);
    return manifest;
}

QString UpdateFixture::storedVersion()
{
    return Database::instance()->configValue(QStringLiteral("APP_VERSION"));
}

void UpdateFixture::setStoredVersion(const QString &version)
{
    Database::instance()->setConfigValue(QStringLiteral("APP_VERSION"), version);
}

void UpdateFixture::pointWebAt(const QString &origin)
{
    qputenv("TUNEBROOK_WEB_ORIGIN", origin.toUtf8());
}

QString RecordingRunner::findProgram(const QString &name) const
{
    // An empty result stands for a program that is not installed.
    return hasPkexec ? QStringLiteral("/usr/bin/") + name : QString();
}

void RecordingRunner::run(const QString &program, const QStringList &arguments)
{
    runs.append(QStringList { program } + arguments);
    // Copied now, so a later change of the static cannot alter this run's answer. The zero timer
    // reports after run() has returned, as a real process would.
    const int code = exitCode;
    QTimer::singleShot(0, this, [this, code] { emit sFinished(true, code); });
}
