#include "denoruntime.h"
#include "engineevents.h"
#include "enginelibrary.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "ytdlpclient.h"
#include "ytdlplocator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

constexpr int kReply = 60000;

// A stand-in yt-dlp release: the zipapp layout of the real one, answering `--version`, and pages with one
// video whose title tells which JavaScript runtime it was handed (through the driver or the command line).
// A broken one fails every page.
const char kFakeModule[] = R"PY(import json
import sys
from .version import __version__

BROKEN = %1


def info(url, runtimes):
    if BROKEN:
        raise Exception('this release cannot read pages')
    video = url.split('#')[0] + '/v.mp4'
    return {'id': 'x', 'title': json.dumps(runtimes), 'webpage_url': url, 'extractor': 'generic',
            'formats': [{'format_id': '0', 'url': video, 'ext': 'mp4', 'vcodec': 'avc1.64001f',
                         'acodec': 'mp4a.40.2', 'height': 360, 'width': 640}]}


class YoutubeDL:
    def __init__(self, params=None):
        self.params = params or {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        return False

    def extract_info(self, url, download=False):
        return info(url, self.params.get('js_runtimes'))

    def sanitize_info(self, value):
        return value


def main():
    args = sys.argv[1:]
    if '--version' in args:
        print(__version__)
        sys.exit(0)
    runtimes = None
    if '--js-runtimes' in args:
        name, _, path = args[args.index('--js-runtimes') + 1].partition(':')
        runtimes = {name: {'path': path}}
    try:
        print(json.dumps(info(args[-1], runtimes)))
    except Exception as exc:
        print('ERROR: %s' % exc, file=sys.stderr)
        sys.exit(1)
)PY";

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the release file `target` for `version` with Python's zipapp, as the real release is built.
bool makeRelease(const QString &target, const QString &version, bool broken)
{
    QTemporaryDir source;
    const QString module = source.filePath(QStringLiteral("yt_dlp/"));
    const bool written
        = writeFile(module + "__init__.py", QString::fromLatin1(kFakeModule).arg(broken ? "True" : "False").toUtf8())
        && writeFile(module + "version.py", "__version__ = '" + version.toUtf8() + "'\n")
        && writeFile(module + "__main__.py", "from . import main\nmain()\n")
        && writeFile(source.filePath(QStringLiteral("__main__.py")), "import yt_dlp\nyt_dlp.main()\n");
    return written && QDir().mkpath(QFileInfo(target).path())
        && QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             { "-m", "zipapp", source.path(), "-o", target, "-p", "/usr/bin/env python3" })
        == 0;
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(path.toLocal8Bit().constData(), &info);
    return info;
}

} // namespace

// yt-dlp kept current: Deno beside the program and handed to the yt-dlp that takes it, the verified update from
// the release feed (a loopback server and a signing key made here with gpg), and the rollback.
class TestYtDlpUpdate : public QObject
{
    Q_OBJECT

private:
    QString dataFolder() const { return m_home->path() + QStringLiteral("/data/"); }
    QString hive() const { return dataFolder() + QStringLiteral(".hive/"); }
    QString programFolder() const { return m_program.path(); }

    // A fresh engine started the way the program starts it; waits until it has found its yt-dlp.
    bool startEngine()
    {
        m_engine.reset();
        EngineEvents::instance().clear();
        m_engine = std::make_unique<EngineLibrary>();
        if (!m_engine->isLoaded())
            return false;
        const QByteArray start = (dataFolder() + '"' + programFolder() + "/python3.zip").toLocal8Bit();
        m_engine->checkUpdateYoutbueDl(start.constData());
        return EngineEvents::instance().waitFor(
            [](const QList<EngineEvent> &events) {
                return std::any_of(events.begin(), events.end(),
                                   [](const EngineEvent &event) { return event.kind == EngineEvent::SitesLogin; });
            },
            kReply);
    }

    QJsonObject parsePage(const QString &link)
    {
        const int id = m_engine->parseUtubedlUrl(link.toUtf8().constData(), "");
        QByteArray text;
        EngineEvents::instance().waitFor(
            [&](const QList<EngineEvent> &events) {
                for (const EngineEvent &event : events) {
                    if (event.id == id && event.kind == EngineEvent::ParseReply) {
                        text = event.text;
                        return true;
                    }
                }
                return false;
            },
            kReply);
        return QJsonDocument::fromJson(text).object();
    }

    QString titleOf(const QJsonObject &reply) const
    {
        return reply.value("data").toObject().value("info").toObject().value("title").toString();
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<EngineLibrary> m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_program;

private slots:
    void initTestCase()
    {
        qputenv("GRABHIVE_TEST_LOOPBACK", "1");
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_server.isListening());
        QVERIFY(m_program.isValid());
        QVERIFY(writeFile(programFolder() + "/deno", "#!/bin/sh\necho deno 2.0.0\n"));
        QVERIFY(QFile::setPermissions(programFolder() + "/deno",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_home.reset();
    }

    // The build puts the real Deno in the program folder (scripts/fetch-deno.sh fetches it once).
    void denoInProgramFolder()
    {
        const QString deno = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/deno");
        QVERIFY2(QFileInfo(deno).isExecutable(), "no deno in the program folder: run scripts/fetch-deno.sh");
        QProcess process;
        process.start(deno, { "--version" });
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().startsWith("deno 2."));
    }

    void denoCopiedWhenPresentAndChanged()
    {
        QTemporaryDir folder;
        const std::string root = folder.filePath("hive/").toStdString();
        const QString source = folder.filePath("program/deno");
        const QString target = folder.filePath("hive/deno");
        QCOMPARE(DenoRuntime::prepare(root, folder.filePath("program").toStdString()), std::string());

        QVERIFY(writeFile(source, "#!/bin/sh\necho one\n"));
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(DenoRuntime::prepare(root, folder.filePath("program").toStdString()), target.toStdString());
        QCOMPARE(readAll(target), QByteArray("#!/bin/sh\necho one\n"));
        QVERIFY(QFileInfo(target).isExecutable());

        // Unchanged: the copy stays as it is.
        const struct stat before = statOf(target);
        DenoRuntime::prepare(root, folder.filePath("program").toStdString());
        QCOMPARE(statOf(target).st_ino, before.st_ino);

        // A new program build: the copy follows it.
        QFile::remove(source);
        QVERIFY(writeFile(source, "#!/bin/sh\necho two, longer\n"));
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        DenoRuntime::prepare(root, folder.filePath("program").toStdString());
        QCOMPARE(readAll(target), QByteArray("#!/bin/sh\necho two, longer\n"));

        // Without one in the program folder the data folder's copy is used.
        QFile::remove(source);
        QCOMPARE(DenoRuntime::prepare(root, folder.filePath("program").toStdString()), target.toStdString());
    }

    void runtimeFollowsTheVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("takes");
        QTest::newRow("Debian 12") << "2023.03.04" << false;
        QTest::newRow("before runtimes") << "2025.10.22" << false;
        QTest::newRow("first with runtimes") << "2025.11.12" << true;
        QTest::newRow("a fix release") << "2025.11.12.1" << true;
        QTest::newRow("later") << "2026.02.01" << true;
        QTest::newRow("unknown") << "" << false;
    }
    void runtimeFollowsTheVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, takes);
        QCOMPARE(YtDlpLocator::takesJsRuntime(version.toStdString()), takes);

        ExtractRequest request;
        request.url = "https://example.com/watch";
        const std::string deno = takes ? "/data/.hive/deno" : "";
        const nlohmann::json options = YtDlpClient::driverOptions(request, "", deno);
        const std::vector<std::string> arguments = YtDlpClient::commandArguments(request, "", "", deno);
        const auto flag = std::find(arguments.begin(), arguments.end(), "--js-runtimes");
        QCOMPARE(options.contains("js_runtimes"), takes);
        QCOMPARE(flag != arguments.end(), takes);
        if (takes) {
            QCOMPARE(options["js_runtimes"].dump(), std::string(R"({"deno":{"path":"/data/.hive/deno"}})"));
            QCOMPARE(*(flag + 1), std::string("deno:/data/.hive/deno"));
            QVERIFY(flag < std::find(arguments.begin(), arguments.end(), "--"));
        }
    }

    // A yt-dlp that takes a runtime gets the engine's copy of deno, through the driver and the command line.
    void engineHandsDenoToYtDlp_data()
    {
        QTest::addColumn<bool>("oneShot");
        QTest::newRow("driver") << false;
        QTest::newRow("one process per page") << true;
    }
    void engineHandsDenoToYtDlp()
    {
        QFETCH(bool, oneShot);
        qputenv("GRABHIVE_YTDLP_ONESHOT", oneShot ? "1" : "0");
        QVERIFY(makeRelease(hive() + "yt-dlp", "2025.11.12", false));
        QVERIFY(startEngine());
        QCOMPARE(readAll(hive() + "deno"), readAll(programFolder() + "/deno"));
        const QJsonObject reply = parsePage(m_server.baseUrl() + "/watch");
        const QJsonObject runtimes = QJsonDocument::fromJson(titleOf(reply).toUtf8()).object();
        QCOMPARE(runtimes.value("deno").toObject().value("path").toString(), hive() + "deno");
        qunsetenv("GRABHIVE_YTDLP_ONESHOT");
        m_engine.reset();
        QFile::remove(hive() + "yt-dlp");
    }
};

QTEST_GUILESS_MAIN(TestYtDlpUpdate)
#include "tst_ytdlpupdate.moc"
