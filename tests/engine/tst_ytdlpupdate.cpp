#include "denoruntime.h"
#include "engineevents.h"
#include "enginelibrary.h"
#include "networksettings.h"
#include "releasecheck.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "ytdlpclient.h"
#include "ytdlplocator.h"
#include "ytdlpupdater.h"
#include "patience.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Upper bound in milliseconds for waits on the engine. The waits return as soon as their condition
// holds, so only a failing test spends the full minute.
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

// Creates missing parent folders and counts a short write as failure. A newly created file is not
// executable, so callers writing a script to be run must set its permissions themselves.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A file that is missing or can't be opened reads as empty, so a comparison with known content
// fails as an ordinary mismatch.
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
    // `arg` replaces only numbered markers, so `%1` becomes True or False while the Python `'%s' %
    // exc` in the same text stays intact. The outer `__main__.py` is the one zipapp needs at the
    // archive root to make the file runnable; the inner one serves running the package as a
    // module.
    const bool written
        = writeFile(module + "__init__.py", QString::fromLatin1(kFakeModule).arg(broken ? "True" : "False").toUtf8())
        && writeFile(module + "version.py", "__version__ = '" + version.toUtf8() + "'\n")
        && writeFile(module + "__main__.py", "from . import main\nmain()\n")
        && writeFile(source.filePath(QStringLiteral("__main__.py")), "import yt_dlp\nyt_dlp.main()\n");
    // The chain stops at the first failed step, so no archive is built from half-written sources.
    // Given an interpreter with `-p`, zipapp writes a shebang line and marks the result
    // executable, which lets the release be run directly and keeps it runnable after a
    // `QFile::copy`.
    return written && QDir().mkpath(QFileInfo(target).path())
        && QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             { "-m", "zipapp", source.path(), "-o", target, "-p", "/usr/bin/env python3" })
        == 0;
}

// The structure starts zeroed, so a path that can't be examined gives inode 0 instead of leftover
// memory.
struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(path.toLocal8Bit().constData(), &info);
    return info;
}

// A missing file, broken JSON or a top-level value that isn't an object all come out as an empty
// object. Callers can therefore poll a file that the engine hasn't written yet.
QJsonObject jsonOf(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

// A page Debian's yt-dlp reads with its generic extractor: one mp4 of 360 lines.
QByteArray videoPage()
{
    return "<html><head><title>Clip</title></head><body>\n<video><source src=\"/v.mp4\" "
           "type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"360\"></video>\n</body></html>\n";
}

// The updater on its own, over a client running the yt-dlp the locator finds in `hive`.
struct UpdaterRig
{
    // The client starts on the same setup the locator found, so a later change of version or
    // generation comes from the updater alone.
    UpdaterRig(const QString &hive, const QString &programFolder)
        : updater(client, network)
        , inUse(YtDlpLocator::locate(hive.toStdString(), *token))
    {
        updater.setFolders(hive.toStdString(), programFolder.toStdString(), "");
        client.setSetup(inUse, "");
    }
    // Passes `inUse` itself, not a copy: a check that installs a release returns true and leaves
    // the new version in it.
    bool check() { return updater.checkWhenDue(inUse, *token); }

    // Members are initialised in this order, whatever the constructor's list says. `updater` needs
    // `client` and `network` before it, and `inUse` needs `token`, which the locator call
    // dereferences, so moving these lines can break construction.
    YtDlpClient client;
    NetworkSettings network;
    YtDlpUpdater updater;
    std::shared_ptr<CancelToken> token = CancelToken::create();
    YtDlpSetup inUse;
};

// How a release is published on the test feed.
struct Publication
{
    enum Signer { ReleaseKey, OtherKey, Unsigned };
    // Matches the version that the good and the broken release print. The misnamed release prints
    // 2099.01.02 and is still published under this tag, which is how the self-test case gets its
    // mismatch.
    QString tag = QStringLiteral("2099.01.01");
    QString program; // the release file to serve
    Signer signer = ReleaseKey;
    bool wrongChecksum = false;
    bool truncated = false;
};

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
        // The old engine goes before the events are cleared and the new one is made. Otherwise a
        // late event of the old engine, or a SitesLogin left in the list, could end the wait below
        // too early.
        m_engine.reset();
        EngineEvents::instance().clear();
        m_engine = std::make_unique<EngineLibrary>();
        if (!m_engine->isLoaded())
            return false;
        // One string carries both paths, joined by a double quote: the data folder first, then the
        // path of `python3.zip` in the program folder.
        const QByteArray start = (dataFolder() + '"' + programFolder() + "/python3.zip").toLocal8Bit();
        m_engine->checkUpdateYoutbueDl(start.constData());
        // Returns once a SitesLogin event is seen. The update check may still be running then, so
        // tests that need its outcome have to wait for that separately.
        return EngineEvents::instance().waitFor(
            [](const QList<EngineEvent> &events) {
                return std::any_of(events.begin(), events.end(),
                                   [](const EngineEvent &event) { return event.kind == EngineEvent::SitesLogin; });
            },
            kReply);
    }

    // Sends one page to the engine and waits for the ParseReply with the id that call returned, so
    // replies to other pages are skipped. If none comes in time, `text` stays empty and the result
    // is an empty object, whose title reads as an empty string.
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

    // Runs gpg on a key ring of its own through `GNUPGHOME`, set for the child process only, so
    // the user's keys stay out of it. The empty passphrase and loopback pinentry keep gpg from
    // prompting, and closing the write channel gives it end of input. A non-zero exit gives an
    // empty result.
    QByteArray gpg(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GNUPGHOME", m_gnupg.path());
        process.setProcessEnvironment(environment);
        process.start("gpg", QStringList { "--batch", "--quiet", "--pinentry-mode", "loopback", "--passphrase", "" }
                                 + arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(60000);
        return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
    }

    // Makes a detached signature by way of two scratch files that each call reuses.
    QByteArray sign(const QByteArray &text, const char *signer)
    {
        const QString file = m_releases.filePath("to-sign");
        writeFile(file, text);
        // In batch mode gpg won't overwrite an existing output file. Removing it also means that a
        // failed signing reads back as empty and not as the previous signature.
        QFile::remove(file + ".sig");
        gpg({ "--local-user", signer, "--detach-sign", "--output", file + ".sig", file });
        return readAll(file + ".sig");
    }

    // Serves `release` on the test feed: the API answer and its three files.
    void publish(const Publication &release)
    {
        const QByteArray program = readAll(release.program);
        QByteArray digest = QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex();
        // The wrong digest still goes into the list that gets signed below, so the signature holds
        // and only the comparison with the downloaded file can fail.
        if (release.wrongChecksum)
            digest = QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
        // The first line belongs to another file name, so the reader of this list has to pick the
        // digest by name and can't take the first one it meets.
        const QByteArray sums = "0000000000000000000000000000000000000000000000000000000000000000  yt-dlp.exe\n"
            + digest + "  yt-dlp\n";
        QJsonArray assets;
        for (const char *name : { "yt-dlp", "SHA2-256SUMS", "SHA2-256SUMS.sig" }) {
            // An unsigned release leaves the signature out of the asset list. The route for it is
            // still served below, but the feed's answer doesn't name it.
            if (release.signer == Publication::Unsigned && QByteArray(name).endsWith(".sig"))
                continue;
            assets.append(QJsonObject { { "name", name },
                                        { "browser_download_url", m_server.baseUrl() + "/download/" + name } });
        }
        m_server.route("/releases/latest",
                       TestHttpServer::Response::json(
                           QJsonDocument(QJsonObject { { "tag_name", release.tag }, { "assets", assets } }).toJson()));
        // The response holds the whole program and the connection is cut halfway: a release of
        // 1000 bytes would stop after 500.
        TestHttpServer::Response file = TestHttpServer::Response::text(program);
        if (release.truncated)
            file.dropAfterBytes = program.size() / 2;
        m_server.route("/download/yt-dlp", file);
        m_server.route("/download/SHA2-256SUMS", TestHttpServer::Response::text(sums));
        m_server.route("/download/SHA2-256SUMS.sig",
                       TestHttpServer::Response::text(
                           sign(sums, release.signer == Publication::OtherKey ? "stranger@example.invalid"
                                                                              : "release@example.invalid")));
    }

    // Publishes a 2099.01.01 release and starts an engine, which installs it.
    bool installThroughEngine(const QString &program)
    {
        Publication release;
        release.program = program;
        publish(release);
        // Start-up finishing doesn't mean the release is installed, so the second wait watches
        // `version3.json` for it.
        return startEngine() && waitForVersion("2099.01.01");
    }

    // Forgets the last answer of the feed, so the next look asks it again.
    void forgetLastCheck()
    {
        // Only `last_check` is dropped. The list of refused versions has to survive, since the
        // rollback test depends on the next look still knowing it.
        QJsonObject state = jsonOf(hive() + "ytdlp-update-state.json");
        state.remove("last_check");
        writeFile(hive() + "ytdlp-update-state.json", QJsonDocument(state).toJson());
    }

    // The engine is ended before its folder is deleted, so it can't write into it meanwhile. The
    // empty folder is made again because `QFile::copy` creates no parents, and the cleared log
    // lets each test count requests from zero. Routes stay registered from one test to the next.
    void clearHive()
    {
        m_engine.reset();
        QDir(hive()).removeRecursively();
        QDir().mkpath(hive());
        m_server.clearLog();
    }

    bool waitForVersion(const QString &version)
    {
        // Polls until the url ends in the version. Including `?v=` in the match makes it exact:
        // `?v=2025.11.12.1` doesn't end in `?v=2025.11.12`. A file that is absent or incomplete
        // simply doesn't match yet.
        return QTest::qWaitFor(
            [&] {
                return jsonOf(hive() + "version3.json")
                    .value("pellmark3-3.13")
                    .toObject()
                    .value("url")
                    .toString()
                    .endsWith("?v=" + version);
            },
            kReply);
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<EngineLibrary> m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_program;
    QTemporaryDir m_gnupg;
    QTemporaryDir m_releases;
    QString m_good;
    QString m_older;
    QString m_broken;
    QString m_misnamed;

private slots:
    void initTestCase()
    {
        // The environment is prepared here, before a test creates an engine or an updater. The
        // feed and key variables follow further down, once the server's address and the exported
        // key are known.
        qputenv("GRABHIVE_TEST_LOOPBACK", "1");
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_server.isListening());
        QVERIFY(m_program.isValid());
        // A tiny script stands in for deno. The tests using it compare its bytes and its path, so
        // they need no real runtime.
        QVERIFY(writeFile(programFolder() + "/deno", "#!/bin/sh\necho deno 2.0.0\n"));
        QVERIFY(QFile::setPermissions(programFolder() + "/deno",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // The release key and a stranger's, both made here; only the release key is handed to the engine.
        QFile::setPermissions(m_gnupg.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Both keys can sign and don't expire. The stranger's signature is therefore well formed,
        // and is wrong only because the engine wasn't given that key.
        for (const char *user : { "release@example.invalid", "stranger@example.invalid" })
            gpg({ "--quick-gen-key", user, "ed25519", "sign", "never" });
        const QByteArray key = gpg({ "--armor", "--export", "release@example.invalid" });
        QVERIFY(key.startsWith("-----BEGIN PGP PUBLIC KEY BLOCK-----"));
        QVERIFY(writeFile(m_releases.filePath("release-key.asc"), key));
        qputenv("GRABHIVE_TEST_SIGNING_KEY", m_releases.filePath("release-key.asc").toLocal8Bit());
        qputenv("GRABHIVE_TEST_RELEASE_FEED", (m_server.baseUrl() + "/releases/latest").toLocal8Bit());

        // Four releases cover the cases: a working one, an older one to update from, one that
        // answers `--version` but fails every page, and one whose printed version differs from the
        // tag it is published under.
        m_good = m_releases.filePath("good");
        m_older = m_releases.filePath("older");
        m_broken = m_releases.filePath("broken");
        m_misnamed = m_releases.filePath("misnamed");
        QVERIFY(makeRelease(m_good, "2099.01.01", false));
        QVERIFY(makeRelease(m_older, "2098.01.01", false));
        QVERIFY(makeRelease(m_broken, "2099.01.01", true));
        QVERIFY(makeRelease(m_misnamed, "2099.01.02", false));

        // The clip is read into the response below, so this folder may vanish when the function
        // returns.
        QTemporaryDir media;
        QVERIFY(QProcess::execute("ffmpeg", { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=480x360:rate=25",
                                              "-t", "1", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                              media.filePath("v.mp4") })
                == 0);
        m_server.route("/v.mp4", TestHttpServer::Response::text(readAll(media.filePath("v.mp4")))
                                     .withHeader("Content-Type", "video/mp4"));
        // Three pages are enough to bring about a rollback, and the fourth is read after it.
        for (const char *page : { "/page1.html", "/page2.html", "/page3.html", "/page4.html" })
            m_server.route(page, TestHttpServer::Response::text(videoPage()).withHeader("Content-Type", "text/html"));
    }

    // Qt Test calls this before every test function and before every data row, so rows can't see
    // each other's files or requests.
    void init()
    {
        clearHive();
    }

    void cleanupTestCase()
    {
        // The engine works in the home's data folder, so it has to end first.
        m_engine.reset();
        m_home.reset();
    }

    // The build puts the real Deno in the program folder (scripts/fetch-deno.sh fetches it once).
    void denoInProgramFolder()
    {
        // Unlike the other tests, this one runs the real binary. It accepts any 2.x version.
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
        // With no deno in either folder the result is an empty path. The same empty string, handed
        // to the option builders, leaves the runtime option out.
        QCOMPARE(DenoRuntime::prepare(root, folder.filePath("program").toStdString()), std::string());

        QVERIFY(writeFile(source, "#!/bin/sh\necho one\n"));
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(DenoRuntime::prepare(root, folder.filePath("program").toStdString()), target.toStdString());
        QCOMPARE(readAll(target), QByteArray("#!/bin/sh\necho one\n"));
        QVERIFY(QFileInfo(target).isExecutable());

        // Unchanged: the copy stays as it is.
        const struct stat before = statOf(target);
        DenoRuntime::prepare(root, folder.filePath("program").toStdString());
        // Putting a fresh file in its place would normally give another inode, so an equal one
        // shows that the copy wasn't replaced.
        QCOMPARE(statOf(target).st_ino, before.st_ino);

        // A new program build: the copy follows it.
        QFile::remove(source);
        // The text has another length than the first, so the source differs in size even if both
        // writes got the same timestamp.
        QVERIFY(writeFile(source, "#!/bin/sh\necho two, longer\n"));
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        DenoRuntime::prepare(root, folder.filePath("program").toStdString());
        QCOMPARE(readAll(target), QByteArray("#!/bin/sh\necho two, longer\n"));

        // Without one in the program folder the data folder's copy is used.
        QFile::remove(source);
        // The source is gone but the earlier copy remains, so the path is still returned, unlike
        // in the first call with both missing.
        QCOMPARE(DenoRuntime::prepare(root, folder.filePath("program").toStdString()), target.toStdString());
    }

    // The rows close in on the change: 2025.10.22 is still without runtimes and 2025.11.12 has
    // them. A fourth number, as in 2025.11.12.1, must not upset the comparison, and an unknown
    // version counts as one that takes none.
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
        // An empty path stands for no runtime, and both builders must then omit the option
        // altogether, as older releases don't know it.
        const std::string deno = takes ? "/data/.hive/deno" : "";
        const nlohmann::json options = YtDlpClient::driverOptions(request, "", deno);
        const std::vector<std::string> arguments = YtDlpClient::commandArguments(request, "", "", deno);
        const auto flag = std::find(arguments.begin(), arguments.end(), "--js-runtimes");
        QCOMPARE(options.contains("js_runtimes"), takes);
        QCOMPARE(flag != arguments.end(), takes);
        if (takes) {
            QCOMPARE(options["js_runtimes"].dump(), std::string(R"({"deno":{"path":"/data/.hive/deno"}})"));
            // The value is the argument right after the flag. Reading `flag + 1` is allowed only
            // because the check above has already shown that the flag was found.
            QCOMPARE(*(flag + 1), std::string("deno:/data/.hive/deno"));
            // Everything behind `--` is taken as a page address, so the option has to stand before
            // it.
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
        // Has to be set before the engine starts. The two rows reach the same release by different
        // ways: its `YoutubeDL` class through the driver, or its `main` through the command line.
        qputenv("GRABHIVE_YTDLP_ONESHOT", oneShot ? "1" : "0");
        // This is the first version in the table above that takes a runtime, placed in the hive so
        // that the locator finds it at start.
        QVERIFY(makeRelease(hive() + "yt-dlp", "2025.11.12", false));
        QVERIFY(startEngine());
        QCOMPARE(readAll(hive() + "deno"), readAll(programFolder() + "/deno"));
        const QJsonObject reply = parsePage(m_server.baseUrl() + "/watch");
        // The title is itself JSON, such as `{"deno": {"path": ".../.hive/deno"}}`, and so is
        // parsed a second time.
        const QJsonObject runtimes = QJsonDocument::fromJson(titleOf(reply).toUtf8()).object();
        QCOMPARE(runtimes.value("deno").toObject().value("path").toString(), hive() + "deno");
        qunsetenv("GRABHIVE_YTDLP_ONESHOT");
    }

    void armouredKeyReadsAsBinary()
    {
        const std::string armored = readAll(m_releases.filePath("release-key.asc")).toStdString();
        const std::string binary = ReleaseCheck::dearmor(armored);
        QVERIFY(!binary.empty());
        // gpg's own binary export is the reference, so the decoding is checked byte for byte
        // against an independent result.
        QCOMPARE(QByteArray::fromStdString(binary), gpg({ "--export", "release@example.invalid" }));
        QCOMPARE(ReleaseCheck::dearmor("no key here"), std::string());
        // The name matches here, but `ABC` is no SHA-256 digest, which takes 64 hex digits, so the
        // line counts as no entry.
        QCOMPARE(ReleaseCheck::listedDigest("ABC  yt-dlp\n", "yt-dlp"), std::string());
        const std::string digest(64, 'a');
        QCOMPARE(ReleaseCheck::listedDigest(digest + "  yt-dlp_linux\n" + digest + " *yt-dlp\n", "yt-dlp"), digest);
    }

    // Through the engine: the check runs off the start-up path, installs the signed release, the locator takes
    // it and version3.json names it; the same day a new start asks the feed nothing.
    void engineInstallsSignedRelease()
    {
        QVERIFY(installThroughEngine(m_good));
        QCOMPARE(readAll(hive() + "yt-dlp"), readAll(m_good));
        QCOMPARE(m_server.hitCount("/releases/latest"), 1);
        const QJsonObject reply = parsePage(m_server.baseUrl() + "/page1.html");
        QVERIFY(titleOf(reply).contains(hive() + "deno")); // read by the new release, which takes deno

        QVERIFY(startEngine());
        QVERIFY(waitForVersion("2099.01.01"));
        // The check runs after start-up has reported, so a single comparison could pass before a
        // late request arrives. Holding the value for half a second catches one.
        TRY_COMPARE_AND_HOLD(m_server.hitCount("/releases/latest"), 1, 500);
        QCOMPARE(m_server.hitCount("/download/yt-dlp"), 1);
    }

    // The feed never answers: start-up reports, pages parse and the engine ends while the request hangs.
    void unreachableFeedHoldsNothingUp()
    {
        TestHttpServer::Response hanging;
        hanging.stall = true;
        m_server.route("/releases/latest", hanging);
        QVERIFY(startEngine());
        // Waits for the request to reach the server, so that the parsing and the ending below
        // really happen while it is pending.
        QVERIFY(QTest::qWaitFor([&] { return m_server.hitCount("/releases/latest") == 1; }, kReply));
        QCOMPARE(titleOf(parsePage(m_server.baseUrl() + "/page1.html")), QString("Clip"));
        m_engine->terminationAll();
        QVERIFY(!QFile::exists(hive() + "yt-dlp"));
        // An unanswered request leaves no `last_check`, so the next start isn't kept from asking
        // again.
        QVERIFY(!jsonOf(hive() + "ytdlp-update-state.json").contains("last_check"));
    }

    // A new release that fails three pages the previous one reads goes back, and is not offered again.
    void failingReleaseRolledBack()
    {
        // The broken release still prints its version, since only reading pages fails. It
        // therefore passes the self-test and gets installed, and its fault shows only in use.
        QVERIFY(installThroughEngine(m_broken));
        // The hive was empty before the install, so the previous yt-dlp is the system's, and going
        // back means returning to its version.
        const QString system = QString::fromStdString(YtDlpLocator::systemSetup().version);
        for (const char *page : { "/page1.html", "/page2.html", "/page3.html" })
            QCOMPARE(titleOf(parsePage(m_server.baseUrl() + page)), QString("Clip")); // the previous one answers
        QVERIFY(waitForVersion(system));
        // There was no earlier release in the hive to put back, so the rollback leaves no file
        // there.
        QVERIFY(!QFile::exists(hive() + "yt-dlp"));
        QVERIFY(jsonOf(hive() + "ytdlp-update-state.json").value("refused").toArray().contains("2099.01.01"));
        QVERIFY(readAll(hive() + "ytdlp-update.log").contains("rolled back from yt-dlp 2099.01.01"));
        QCOMPARE(titleOf(parsePage(m_server.baseUrl() + "/page4.html")), QString("Clip"));

        // Without this the new start would count as checked already and not ask the feed, and the
        // refusal would go untested.
        forgetLastCheck();
        QVERIFY(startEngine());
        QVERIFY(QTest::qWaitFor([&] { return m_server.hitCount("/releases/latest") == 2; }, kReply));
        QVERIFY(waitForVersion(system));
        // The feed is asked a second time, yet the download count stays at one: the tag is
        // recognised as refused before the program is fetched.
        TRY_COMPARE_AND_HOLD(m_server.hitCount("/download/yt-dlp"), 1, 500);
        QVERIFY(!QFile::exists(hive() + "yt-dlp"));
    }

    void settingTurnsTheCheckOff()
    {
        writeFile(hive() + "ytdlp-update.json", R"({"auto_update": false})");
        // A valid newer release is on offer, so if nothing gets installed it is due to the
        // setting.
        Publication release;
        release.program = m_good;
        publish(release);
        QVERIFY(startEngine());
        TRY_COMPARE_AND_HOLD(m_server.hitCount("/releases/latest"), 0, 500);
        QVERIFY(!QFile::exists(hive() + "yt-dlp"));
    }

    // The updater alone: a release newer than the one in use replaces it by rename and keeps it.
    void keepsThePrevious()
    {
        QVERIFY(QFile::copy(m_older, hive() + "yt-dlp"));
        UpdaterRig rig(hive(), programFolder());
        YtDlpClient &client = rig.client;
        YtDlpSetup &inUse = rig.inUse;
        QCOMPARE(inUse.version, std::string("2098.01.01"));
        // The generation is compared again after the update. It has to differ, which shows that
        // the client was moved to the new setup.
        const uint64_t generation = client.generation();

        Publication release;
        release.program = m_good;
        publish(release);
        QVERIFY(rig.check());
        QCOMPARE(inUse.version, std::string("2099.01.01"));
        QCOMPARE(client.setup().version, std::string("2099.01.01"));
        QVERIFY(client.generation() != generation);
        QCOMPARE(readAll(hive() + "yt-dlp.previous"), readAll(m_older));
        QCOMPARE(YtDlpLocator::locate(hive().toStdString(), *rig.token).version, std::string("2099.01.01"));
        QVERIFY(!QFile::exists(hive() + "update/yt-dlp"));
        // The second check isn't due any more: it returns false without another request, as the
        // count below confirms.
        QVERIFY(!rig.check());
        QCOMPARE(m_server.hitCount("/releases/latest"), 1);
    }

    // Files and answers of the wrong shape change nothing and stop nothing.
    void oddFilesAndAnswers()
    {
        // The setting is a string and not a boolean, so it doesn't switch the check off, and
        // `"today"` doesn't count as a recent check. The request counted below proves both.
        writeFile(hive() + "ytdlp-update.json", R"({"auto_update": "no", "release_feed": 7})");
        writeFile(hive() + "ytdlp-update-state.json", R"({"last_check": "today", "refused": 3, "installed": []})");
        m_server.route("/releases/latest", TestHttpServer::Response::json(R"({"tag_name": 2099, "assets": "all"})"));
        UpdaterRig rig(hive(), programFolder());
        QVERIFY(!rig.check());
        QCOMPARE(m_server.hitCount("/releases/latest"), 1);
        // This time the types are right, but the tag holds characters that no version has and the
        // asset list is empty.
        m_server.route("/releases/latest", TestHttpServer::Response::json(R"({"tag_name": "2099.01.01; rm", "assets": []})"));
        QVERIFY(!rig.check());
        QVERIFY(!QFile::exists(hive() + "yt-dlp"));
    }

    void refusedReleases_data()
    {
        // Each row spoils one thing and leaves the rest valid, so the reason expected in the log
        // names the very check that refused the release.
        QTest::addColumn<int>("signer");
        QTest::addColumn<bool>("wrongChecksum");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("misnamed");
        QTest::addColumn<bool>("officialKey");
        QTest::addColumn<QString>("reason");
        QTest::newRow("bad signature") << int(Publication::OtherKey) << false << false << false << false
                                       << "bad signature";
        QTest::newRow("unsigned list") << int(Publication::Unsigned) << false << false << false << false
                                       << "the release lacks";
        QTest::newRow("checksum mismatch") << int(Publication::ReleaseKey) << true << false << false << false
                                           << "SHA-256 is not the one";
        QTest::newRow("truncated download") << int(Publication::ReleaseKey) << false << true << false << false
                                            << "a download did not complete";
        // Signature and checksum are both right here, so only running the downloaded program
        // reveals the mismatch.
        QTest::newRow("self-test prints another version") << int(Publication::ReleaseKey) << false << false << true
                                                          << false << "self-test printed \"2099.01.02\"";
        QTest::newRow("signed, but not by yt-dlp's key") << int(Publication::ReleaseKey) << false << false << false
                                                         << true << "bad signature";
    }
    void refusedReleases()
    {
        QFETCH(int, signer);
        QFETCH(bool, wrongChecksum);
        QFETCH(bool, truncated);
        QFETCH(bool, misnamed);
        QFETCH(bool, officialKey);
        QFETCH(QString, reason);
        // An older release is in place first, so a refused update can be shown to leave it
        // untouched.
        QVERIFY(QFile::copy(m_older, hive() + "yt-dlp"));
        if (officialKey) {
            // With the variable gone, the key file copied into the program folder is the one used.
            // The feed is still signed with the test key, so that signature must be turned down.
            qunsetenv("GRABHIVE_TEST_SIGNING_KEY");
            QVERIFY(QFile::copy(QStringLiteral(TUNEBROOK_SOURCE_DIR "/resources/keys/yt-dlp-release-signing-key.asc"),
                                programFolder() + "/yt-dlp-release-signing-key.asc"));
        }
        Publication release;
        release.program = misnamed ? m_misnamed : m_good;
        release.signer = static_cast<Publication::Signer>(signer);
        release.wrongChecksum = wrongChecksum;
        release.truncated = truncated;
        publish(release);

        UpdaterRig rig(hive(), programFolder());
        // Read after the rig has set the client up, so the number already includes that first
        // setup.
        const uint64_t generation = rig.client.generation();
        const bool changed = rig.check();
        // Both are put back before the first check below, because a failing check leaves the
        // function at once and would carry the changed key over into later tests. Removing a key
        // file that was not copied does no harm.
        qputenv("GRABHIVE_TEST_SIGNING_KEY", m_releases.filePath("release-key.asc").toLocal8Bit());
        QFile::remove(programFolder() + "/yt-dlp-release-signing-key.asc");

        QVERIFY(!changed);
        QCOMPARE(rig.inUse.version, std::string("2098.01.01"));
        QCOMPARE(readAll(hive() + "yt-dlp"), readAll(m_older));
        QVERIFY(!QFile::exists(hive() + "yt-dlp.previous"));
        QVERIFY(!QFile::exists(hive() + "update/yt-dlp"));
        QCOMPARE(rig.client.generation(), generation);
        const QString log = QString::fromUtf8(readAll(hive() + "ytdlp-update.log"));
        // The log is passed as the message too, so a failing row shows which reason was written
        // instead.
        QVERIFY2(log.contains(reason), qPrintable(log));
    }
};

// Runs the tests on a `QCoreApplication`, so no display is needed. The moc include after it is
// required because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestYtDlpUpdate)
#include "tst_ytdlpupdate.moc"
