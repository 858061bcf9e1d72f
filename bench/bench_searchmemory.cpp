// Memory across many searches: the real tunebrook started under the X server (run under xvfb-run -a) on a
// throw-away home against the demo site, where every archive search answers 20 results of its own, each with a
// thumbnail of its own. A user's road, driven with xdotool: the Home page, archive chosen, then N searches each
// typed into the Home page's search box with other words, the results and their thumbnails waited for. Reports the
// program's resident memory (VmRSS), anonymous memory and Pss after the first search, after 10, 50 and 100
// searches (or the count given) and the growth from 10 searches to the last mark.
// Usage: bench_searchmemory [searches, default 100]; TUNEBROOK_BENCH_PROGRAM names another build of the program
// (an older one, to compare); TUNEBROOK_BENCH_WRAPPER a command that starts it (a heap profiler; the memory
// figures are then the wrapper's); TUNEBROOK_BENCH_KEEP keeps the home, the program's log and its mappings (/proc
// smaps) at each mark; TUNEBROOK_BENCH_PICTURES a folder for a picture of the screen after each search.

#include "demosite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrlQuery>

#include <functional>

namespace {

constexpr int kResults = 20;
// Points of the main window at 1024 x 660 (no compositor, 96 dpi), as the tour knows them.
constexpr QPoint kHomeButton(60, 84);
constexpr QPoint kArchiveChip(846, 179);
constexpr QPoint kHomeSearch(560, 243);
// "OK, I see." of the one-click tip the first result page shows beside its first row.
constexpr QPoint kTipOk(714, 293);
const char kSearchAnswered[] = "[Search result]";
const char kSearchAsked[] = "search url:";

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString keyword(int index)
{
    static const char *const words[] = { "amber", "brook", "cedar", "delta", "ember", "fjord", "grove", "heath" };
    return QStringLiteral("%1 %2").arg(QLatin1String(words[index % 8])).arg(index);
}

QString resultId(const QString &words, int index)
{
    return QString(words).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("-%1").arg(index);
}

// A thumbnail as sites send them: 480 x 360 JPEG, each one drawn differently.
QByteArray thumbnail(int index)
{
    QImage picture(480, 360, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(index * 17 % 360, 160, 200));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    for (int line = 0; line < 40; ++line)
        painter.drawLine(0, line * 9 + index % 9, 480, (line * 23 + index * 7) % 360);
    painter.end();
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "JPEG", 85);
    return bytes.data();
}

// Archive searches answer kResults results named after the words, each with its thumbnail.
void routeSearches(TestHttpServer &server, int searches)
{
    server.route("/advancedsearch.php", [](const TestHttpServer::Request &request) {
        const QString words = QUrlQuery(QUrl::fromEncoded(request.target).query())
                                  .queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded)
                                  .replace(QLatin1Char('+'), QLatin1Char(' '));
        QJsonArray docs;
        for (int i = 0; i < kResults; ++i)
            docs.append(QJsonObject { { "identifier", resultId(words, i) },
                                      { "title", QStringLiteral("%1 take %2").arg(words).arg(i) },
                                      { "mediatype", "audio" },
                                      { "creator", "Bench Band" },
                                      { "date", "2026-05-01T00:00:00Z" },
                                      { "downloads", 100 + i } });
        const QJsonObject response { { "numFound", kResults }, { "start", 0 }, { "docs", docs } };
        return TestHttpServer::Response::json(QJsonDocument(QJsonObject { { "response", response } }).toJson());
    });
    QVector<QByteArray> pictures;
    for (int i = 0; i < kResults; ++i)
        pictures << thumbnail(i);
    for (int search = 0; search <= searches; ++search) {
        for (int i = 0; i < kResults; ++i)
            server.route("/services/img/" + resultId(keyword(search), i).toUtf8(),
                         TestHttpServer::Response::text(pictures.at((search + i) % kResults))
                             .withHeader("Content-Type", "image/jpeg"));
    }
}

bool xdotool(const QStringList &arguments, QString *output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    const bool ran = tool.waitForFinished(10000) && tool.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    return ran;
}

QString waitForWindow(const QProcess &program)
{
    for (int i = 0; i < 600 && program.state() == QProcess::Running; ++i) {
        QString ids;
        if (xdotool({ "search", "--onlyvisible", "--name", "^Tunebrook$" }, &ids) && !ids.isEmpty())
            return ids.section(QLatin1Char('\n'), 0, 0);
        QThread::msleep(100);
    }
    return {};
}

void click(const QString &window, const QPoint &point)
{
    xdotool({ "mousemove", "--window", window, QString::number(point.x()), QString::number(point.y()), "click", "1" });
    QThread::msleep(300);
}

int logCount(const QString &log, const char *text)
{
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count(text) : 0;
}

bool waitFor(const std::function<bool()> &done, int seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > seconds * 1000)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The user's search from the Home page: the page, its box, the words and Return; then the answer and the
// thumbnails of the rows on screen.
bool search(const QString &window, const QString &log, TestHttpServer &server, int index)
{
    const int answered = logCount(log, kSearchAnswered);
    // The first click may only close the search box's list of past searches, as a pop-up takes a click outside it.
    click(window, kHomeButton);
    click(window, kHomeButton);
    QThread::msleep(700);
    click(window, kHomeSearch);
    xdotool({ "windowfocus", window, "key", "ctrl+a" });
    xdotool({ "windowfocus", window, "type", "--delay", "20", keyword(index) });
    xdotool({ "windowfocus", window, "key", "Return" });
    const QByteArray first = "/services/img/" + resultId(keyword(index), 0).toUtf8();
    const bool shown = waitFor([&] { return logCount(log, kSearchAnswered) > answered; }, 60)
        && waitFor([&] { return server.hitCount(first) > 0; }, 30);
    // The rest of the pictures land and are drawn.
    QThread::msleep(1500);
    const QString pictures = qEnvironmentVariable("TUNEBROOK_BENCH_PICTURES");
    if (!pictures.isEmpty())
        QProcess::execute(QStringLiteral("import"),
                          { "-window", "root", pictures + QStringLiteral("/search%1.png").arg(index) });
    return shown;
}

long fieldKb(qint64 pid, const QString &file, const QByteArray &field)
{
    QFile source(QStringLiteral("/proc/%1/%2").arg(pid).arg(file));
    if (!source.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : source.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

struct Mark
{
    int searches = 0;
    long rssKb = 0;
    long anonymousKb = 0;
    long pssKb = 0;
};

QString megabytes(long kb)
{
    return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

// The program's mappings at a mark, beside its log when the home is kept: what grew, mapping by mapping.
void keepMappings(qint64 pid, int searches, const QString &folder)
{
    // /proc files report size 0, so QFile::copy would copy nothing.
    QFile source(QStringLiteral("/proc/%1/smaps").arg(pid));
    QFile target(folder + QStringLiteral("/smaps-%1.txt").arg(searches));
    if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
        target.write(source.readAll());
}

Mark measure(qint64 pid, int searches)
{
    const Mark mark { searches, fieldKb(pid, QStringLiteral("status"), "VmRSS"),
                      fieldKb(pid, QStringLiteral("smaps_rollup"), "Anonymous"),
                      fieldKb(pid, QStringLiteral("smaps_rollup"), "Pss") };
    // Pss moves with what other processes share with this one; the anonymous memory is the program's own.
    out() << "after " << searches << " searches: resident " << megabytes(mark.rssKb) << ", anonymous "
          << megabytes(mark.anonymousKb) << ", Pss " << megabytes(mark.pssKb) << "\n";
    out().flush();
    return mark;
}

void stop(QProcess &program)
{
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(5000);
    }
}

int run(int searches)
{
    QTemporaryDir work;
    work.setAutoRemove(qEnvironmentVariableIsEmpty("TUNEBROOK_BENCH_KEEP"));
    if (!work.autoRemove())
        out() << "home and log kept in " << work.path() << "\n";
    const QString home = work.path() + QStringLiteral("/home");
    DemoSite site(DemoSite::Options {});
    QString error;
    if (!site.start(&error) || !site.prepareHome(home, &error)) {
        out() << "the demo site did not start: " << error << "\n";
        return 1;
    }
    routeSearches(site.server(), searches);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &line : site.programEnvironment(home))
        environment.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
    const QString log = work.path() + QStringLiteral("/program.log");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(log);
    const QString programPath = qEnvironmentVariable(
        "TUNEBROOK_BENCH_PROGRAM", QCoreApplication::applicationDirPath() + QStringLiteral("/tunebrook"));
    QStringList wrapper = qEnvironmentVariable("TUNEBROOK_BENCH_WRAPPER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (wrapper.isEmpty())
        program.start(programPath, {});
    else
        program.start(wrapper.takeFirst(), wrapper << programPath);
    program.waitForStarted();
    const QString window = waitForWindow(program);
    if (window.isEmpty()) {
        QFile output(log);
        output.open(QIODevice::ReadOnly);
        out() << "the program showed no window; its last output:\n" << output.readAll().right(3000) << "\n";
        stop(program);
        return 2;
    }
    xdotool({ "windowmove", window, "0", "0", "windowsize", window, "1024", "660", "windowfocus", window });
    waitFor([&] { return logCount(log, "parseConfig:") > 0; }, 20);
    QThread::sleep(3);
    click(window, kHomeButton);
    click(window, kArchiveChip);
    waitFor([&] { return logCount(log, kSearchAnswered) >= logCount(log, kSearchAsked); }, 30);
    QList<Mark> marks;
    int failed = 0;
    for (int done = 1; done <= searches; ++done) {
        if (!search(window, log, site.server(), done)) {
            out() << "search " << done << " showed no results in time\n";
            ++failed;
        }
        if (done == 1 && logCount(log, "[SearchPage] one-click tip shown") > 0)
            click(window, kTipOk);
        if (done == 1 || done == 10 || done == 50 || done == searches) {
            marks << measure(program.processId(), done);
            if (!work.autoRemove())
                keepMappings(program.processId(), done, work.path());
        }
        if (program.state() != QProcess::Running) {
            out() << "the program ended after " << done << " searches\n";
            return 3;
        }
    }
    // The growth from the second mark (10 searches) to the last one: a user's first searches fill what is kept.
    if (marks.size() >= 3) {
        const Mark &from = marks.at(1);
        const Mark &last = marks.last();
        out() << "growth from " << from.searches << " to " << last.searches << " searches: resident "
              << megabytes(last.rssKb - from.rssKb) << ", anonymous " << megabytes(last.anonymousKb - from.anonymousKb)
              << ", Pss " << megabytes(last.pssKb - from.pssKb) << "\n";
    }
    out() << failed << " searches showed no results in time\n";
    stop(program);
    return failed == 0 ? 0 : 4;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return run(argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 100);
}
