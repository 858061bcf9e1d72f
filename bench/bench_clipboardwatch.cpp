// The title bar's clipboard watch on a 5 MB clipboard text: the first tick after the change reads and scans it
// once, cut to the scan limit; the ticks after it cost next to nothing. Run with QT_QPA_PLATFORM=offscreen.
// Not measured here: the whole program, its start or memory; no X server clipboard (offscreen); bench_wholeprogram
// covers the whole program.

#include "app/shellhelpers.h"
#include "shell/clipboardwatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

QString largeText(const QString &host)
{
    QString text;
    for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
        text += QStringLiteral("https://%1/item/%2 ").arg(host).arg(i);
    return text;
}

void measure(const char *name, const QString &text)
{
    int asked = 0;
    ClipboardWatch watch([&asked](const QString &url) {
        ++asked;
        return url.contains(QLatin1String("supported.example"));
    });
    setClipboardText(text);
    QElapsedTimer timer;
    timer.start();
    watch.state();
    watch.hasSupportedLink();
    const qint64 first = timer.nsecsElapsed();
    constexpr int ticks = 1000;
    timer.restart();
    for (int i = 0; i < ticks; ++i) {
        watch.state();
        watch.hasSupportedLink();
    }
    const qint64 later = timer.nsecsElapsed();
    QTextStream(stdout) << QString::asprintf("%-28s first tick %8.2f ms (%d links asked)   later ticks %8.3f us each\n",
                                             name, first / 1e6, asked, later / 1e3 / ticks);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    measure("5 MB, links unsupported", largeText(QStringLiteral("unknown.example")));
    measure("5 MB, links supported", largeText(QStringLiteral("supported.example")));
    return 0;
}
