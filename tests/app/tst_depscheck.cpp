// The package check of a fresh machine: a copy of scripts/deps.sh, its list edited, is run with --check
// against a copy of this build's CMake cache.

#include <QtTest>

namespace {

// A file that cannot be opened gives empty bytes; the contains() checks on the script and on the
// cache then fail the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Demands that the whole content was taken, so a short write counts as failure. Parent folders are
// not made here: the test creates scripts and build first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestDepsCheck : public QObject
{
    Q_OBJECT

private slots:
    // dropped is the word taken out of the script's list, extraCacheLine a cache entry whose %1
    // becomes the stray folder, and named the text the error output must hold. An empty named
    // means the check has to pass.
    void namesWhatTheListLacks_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("extraCacheLine");
        QTest::addColumn<QString>("named");

        QTest::newRow("whole list") << QString() << QString() << QString();
        QTest::newRow("CMake files of the Qt tools") << "qttools5-dev" << QString() << "qttools5-dev";
        QTest::newRow("font folder") << "fonts-open-sans" << QString() << "fonts-open-sans";
        QTest::newRow("xvfb-run") << "xvfb" << QString() << "xvfb";
        QTest::newRow("ffmpeg and ffprobe") << "ffmpeg" << QString() << "ffprobe: /usr/bin/ffprobe comes from ffmpeg";
        QTest::newRow("folder of no package") << QString() << "Stray_DIR:PATH=%1"
                                              << "belongs to no Debian package";
    }

    void namesWhatTheListLacks()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, extraCacheLine);
        QFETCH(QString, named);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("scripts")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("build")));
        // Lies outside both the build folder and the source copy, so its cache line cannot pass
        // for the build's own.
        QTemporaryDir stray;
        QVERIFY(stray.isValid());

        QString script = QString::fromUtf8(readFile(QStringLiteral(TUNEBROOK_SOURCE_DIR "/scripts/deps.sh")));
        QVERIFY(script.contains(QStringLiteral("--check")));
        if (!dropped.isEmpty()) {
            // White space is required on both sides, so dropping xvfb would leave a word such as
            // xvfb-run alone. The count of one makes sure that no second mention keeps the package
            // listed or is cut by mistake.
            const QRegularExpression word(QStringLiteral("(?<=\\s)%1(?=\\s)").arg(QRegularExpression::escape(dropped)));
            QCOMPARE(script.count(word), 1);
            script.remove(word);
        }
        QVERIFY(writeFile(dir.filePath(QStringLiteral("scripts/deps.sh")), script.toUtf8()));

        QByteArray cache = readFile(QStringLiteral(TUNEBROOK_BINARY_DIR "/CMakeCache.txt"));
        QVERIFY(cache.contains("Qt5LinguistTools_DIR:PATH="));
        // A folder of the build itself is never a package's.
        cache += "Generated_DIR:PATH=" + dir.filePath(QStringLiteral("build")).toUtf8() + '\n';
        if (!extraCacheLine.isEmpty())
            cache += extraCacheLine.arg(stray.path()).toUtf8() + '\n';
        QVERIFY(writeFile(dir.filePath(QStringLiteral("build/CMakeCache.txt")), cache));

        QProcess check;
        check.start(QStringLiteral("bash"),
                    { dir.filePath(QStringLiteral("scripts/deps.sh")), QStringLiteral("--check"),
                      dir.filePath(QStringLiteral("build")) });
        // Also false when bash could not be started, so the exit code below belongs to a finished
        // run.
        QVERIFY(check.waitForFinished(120000));
        const QString errors = QString::fromUtf8(check.readAllStandardError());
        if (named.isEmpty()) {
            QVERIFY2(check.exitCode() == 0, qPrintable(errors));
            return;
        }
        QCOMPARE(check.exitCode(), 1);
        QVERIFY2(errors.contains(named), qPrintable(errors));
        // The generated entry is in the cache of every row; here the failure must come from the
        // named lack alone, not from that folder.
        QVERIFY2(!errors.contains(QStringLiteral("Generated_DIR")), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestDepsCheck)
#include "tst_depscheck.moc"
