// Hot helpers of the download and library paths: title cleaning, size texts, link decryption.
// Not measured here: any page, the GUI thread's pauses, the program's start or memory (helpers in a loop);
// bench_wholeprogram covers the whole program.

#include "app/filenames.h"
#include "app/linkcrypto.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

volatile int g_sink = 0; // keeps results alive so the work is not optimised away

// Times a single run of the work and divides by count, so count must equal the operations the work
// performs; a mismatch would skew the time per operation.
void report(const char *name, int count, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    const qint64 ns = timer.nsecsElapsed();
    QTextStream(stdout) << QString::asprintf("%-40s %8d ops %9.1f ms %9.3f us/op\n", name, count, ns / 1e6,
                                             ns / 1e3 / count);
}

// Cycles through the four shapes and appends the index, so no two titles are equal.
QStringList sampleTitles(int count)
{
    const QStringList shapes = {
        QStringLiteral("Artist - Song Title (Official Video) [4K]"),
        QStringLiteral("  Live at the \"Hall\": part 2/3 | 100% raw #live_set  "),
        QStringLiteral("歌手 - 歌のタイトル【公式】🎵 2024"),
        QStringLiteral("Ünïcødé playlist: the very long title of a mix that goes on and on and on for quite a while "
                       "until it is far longer than any file name should be, really"),
    };
    QStringList titles;
    titles.reserve(count);
    for (int i = 0; i < count; ++i)
        titles << shapes.at(i % shapes.size()) + QString::number(i);
    return titles;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int titleCount = 100000;
    constexpr int sizeCount = 1000000;
    constexpr int linkCount = 100000;

    const QStringList titles = sampleTitles(titleCount);
    report("cleanFileName", titleCount, [&] {
        for (const QString &title : titles)
            g_sink += cleanFileName(title).size();
    });

    report("formatFileSize", sizeCount, [&] {
        // The cast comes before the multiplication because the product reaches about 8 * 10^12,
        // far beyond int. Index 0 takes the "--" path, 1 to 132 come out in MB and the rest in GB.
        for (int i = 0; i < sizeCount; ++i)
            g_sink += formatFileSize(qint64(i) * 7919 * 1021, true).size();
    });

    // Filled by the encryption run and read by the decryption run, so the two must stay in this
    // order. Reserving up front keeps list growth out of the timing.
    QStringList stored;
    stored.reserve(linkCount);
    const QString key = linkKeyText();
    report("aesEncryptToBase64 (links)", linkCount, [&] {
        // The first argument is hexadecimal, padded with "x" to 11 characters: 255 becomes
        // "xxxxxxxxxff".
        for (int i = 0; i < linkCount; ++i)
            stored << aesEncryptToBase64(QStringLiteral("https://www.example.com/watch?v=%1&list=PL%2&index=%3")
                                             .arg(i, 11, 16, QLatin1Char('x'))
                                             .arg(i * 31)
                                             .arg(i % 200),
                                         key);
    });
    // Uses the key the texts were encrypted with, and adds up the lengths so that the results are
    // used.
    report("aesDecryptFromBase64 (stored links)", linkCount, [&] {
        for (const QString &text : qAsConst(stored))
            g_sink += aesDecryptFromBase64(text, key, true).size();
    });

    QTemporaryDir folder;
    constexpr int reserveCount = 2000;
    report("uniqueDownloadName (same title)", reserveCount, [&] {
        // 2000 / 20 gives 100 titles, each asked for 20 times in a row, which makes up the 2000
        // calls reported. The count must stay a multiple of 20 for that to hold.
        for (int i = 0; i < reserveCount / 20; ++i) {
            for (int j = 0; j < 20; ++j)
                g_sink += uniqueDownloadName(folder.path() + QLatin1Char('/'),
                                             QStringLiteral("music/Title %1").arg(i), QStringLiteral(".mp3"))
                              .size();
        }
    });
    return 0;
}
