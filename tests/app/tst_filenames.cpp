/*
 * Checks how titles become file names and how files are then tested, copied and moved. Before each
 * test a new temporary folder is made, and its path, ending in a slash, is joined to relative
 * names by plain concatenation. The name tests look at the disk as well as at the returned text,
 * because uniqueDownloadName() leaves an empty file under the name it gives. That file is what
 * makes the next call with the same arguments count on, and what a later move has to replace.
 */
#include "app/filenames.h"
#include "app/fileutils.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Makes the parent folders first, so tests can name nested paths directly. A failed QVERIFY leaves
// this helper but not its caller: the failure is recorded and the test runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The marker keeps a missing file apart from an empty one, which matters where a reserved name is
// expected to hold nothing.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Encodes a small picture in memory in the named format, so the tests need no image files of their
// own.
QByteArray imageBytes(const char *format)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// Steps over a high unit followed by a low one as a pair; a surrogate met outside such a pair is
// alone. For D83C DFB5 D83C the first two are skipped and the third, with nothing after it, gives
// true.
bool hasLoneSurrogate(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

// Every piece of the relative name is a name Linux accepts and the whole stays inside the folder.
void verifySafeRelativeName(const QString &folder, const QString &name)
{
    // A default QChar is the NUL character, which would end the name early in a system call.
    QVERIFY2(!name.contains(QChar()), qPrintable(name));
    for (const QString &piece : name.split(QLatin1Char('/'))) {
        QVERIFY2(piece != QLatin1String(".") && piece != QLatin1String(".."), qPrintable(name));
        // The limit counts UTF-8 bytes, not characters: at three bytes each, 85 CJK characters
        // already fill it.
        QVERIFY2(piece.toUtf8().size() <= 255, qPrintable(name));
    }
    // The canonical path resolves links and dots, and is empty for a missing file, so the name
    // must already be on disk. The slash added to the folder keeps a sibling such as /tmp/ab from
    // passing as inside /tmp/a.
    const QString inside = QFileInfo(folder + name).canonicalFilePath();
    QVERIFY2(inside.startsWith(QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')), qPrintable(inside));
}

} // namespace

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row too, so a name taken in one row is free again in the next. The
    // reset deletes the previous folder with its contents.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QLatin1Char('/');
    }

    void cleanFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("200 plain characters") << QString(200, QLatin1Char('x')) << QString(128, QLatin1Char('x'));
        QTest::newRow("colon between words") << "Artist:Song" << "Artist Song";
        QTest::newRow("blanks around") << "  \t Song \n" << "Song";
        QTest::newRow("inner white space") << "a \t\n b" << "a b";
        // White space of the title is trimmed and joined before forbidden characters turn into
        // blanks, so a blank made from an underscore stays at the end. For the same reason a slash
        // followed by a blank gives two blanks.
        QTest::newRow("trailing underscore") << "Song_" << "Song ";
        QTest::newRow("slash then blank") << "a/ b" << "a  b";
        // Twelve forbidden characters stand between the letters and each gives its own blank; the
        // run is not joined.
        QTest::newRow("all replaced") << "a\\/:*?\"<>|%_#b" << ("a" + QString(12, QLatin1Char(' ')) + "b");
        QTest::newRow("apostrophes kept") << QString::fromUtf8("Ōmura's Theme ’n’ more")
                                          << QString::fromUtf8("Ōmura's Theme ’n’ more");
        // Both percent signs become blanks, but the leading one is dropped, while the other joins
        // the blank already there to make two.
        QTest::newRow("percent markers") << "%1 and %2" << "1 and  2";
        QTest::newRow("dot") << "." << "";
        QTest::newRow("dot dot") << ".." << "";
        // The slashes become blanks, and then the leading run of dots and blanks goes, which
        // leaves no way up.
        QTest::newRow("traversal") << "../../etc/passwd" << "etc passwd";
        QTest::newRow("hidden") << ".bashrc" << "bashrc";
        QTest::newRow("option lookalike") << "-rf now" << "rf now";
        QTest::newRow("dashes and dots") << " - . -x" << "x";
        // The length is given because the text would otherwise end at the NUL.
        QTest::newRow("nul") << QString::fromUtf8("a\0b", 3) << "a b";
        // The literal is split because b is a hex digit and would be read as part of the escape
        // before it.
        QTest::newRow("control") << QStringLiteral("a\x01\x7f" "b") << "a  b";
        QTest::newRow("lone surrogate") << (QString(QChar(0xD800)) + "abc") << "abc";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("keeps scripts") << "Ünïcødé 歌 — song" << "Ünïcødé 歌 — song";
    }
    void cleanFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        // The test slot has the same name as the function under test; the leading colons reach the
        // free function.
        QCOMPARE(::cleanFileName(title), name);
    }

    // 128 UTF-16 units of CJK or emoji exceed the 255 bytes of a Linux file name.
    void cleanFileNameFitsLinuxNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("cjk") << QString(128, QChar(0x6B4C));
        // The single letter shifts the pairs to odd positions, so a plain cut at 128 units would
        // split an emoji in two.
        QTest::newRow("emoji") << QStringLiteral("a") + QString::fromUtf8("🎵").repeated(80);
        QTest::newRow("mixed") << QString::fromUtf8("é🎵歌").repeated(60);
    }
    void cleanFileNameFitsLinuxNames()
    {
        QFETCH(QString, title);
        const QString name = ::cleanFileName(title);
        QVERIFY(!name.isEmpty());
        QVERIFY(name.size() <= 128);
        // Stopping at 200 bytes leaves 55 of the 255 for a counter and a suffix; the nine bytes of
        // "(99).webm" below fit in that.
        QVERIFY(name.toUtf8().size() <= 200);
        QVERIFY(!hasLoneSurrogate(name));
        // The text may be shortened at its end but not altered before it.
        QVERIFY(title.startsWith(name));
        writeFile(m_folder + name + QStringLiteral("(99).webm"), "x");
        QVERIFY(QFile::exists(m_folder + name + QStringLiteral("(99).webm")));
    }

    void stripAndNormalize()
    {
        // Quotes, backslash, star, angle brackets and bar are removed without a blank in their
        // place, and the ends are trimmed. Slash, colon and question mark stay, so this is no
        // replacement for cleanFileName().
        QCOMPARE(stripFileNameChars(QStringLiteral("  a\\b*c\"d<e>f|g'h/i:j?k  ")), QStringLiteral("abcdefgh/i:j?k"));
        QCOMPARE(normalizeFolderPath(QStringLiteral("C:\\x")), QStringLiteral("C:/x/"));
        QCOMPARE(normalizeFolderPath(QStringLiteral("C:/x/")), QStringLiteral("C:/x/"));
        QCOMPARE(normalizeFolderPath(QStringLiteral("/home/u/Music")), QStringLiteral("/home/u/Music/"));
        // An empty path stays empty; adding the slash would turn it into the root folder.
        QCOMPARE(normalizeFolderPath(QString()), QString());
    }

    // existing lists what is on disk before the call, where a trailing slash stands for a folder;
    // name is the relative name expected back, suffix included.
    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("relativeName");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("hidden under music") << QStringList() << "music/.hidden" << ".mp3" << "music/hidden.mp3";
        QTest::newRow("only emoji") << QStringList() << "🎵😀💿" << ".mp3" << "file.mp3";
        QTest::newRow("only emoji under music") << QStringList() << "music/🎵😀" << ".m4a" << "music/file.m4a";
        QTest::newRow("counter") << QStringList{ "song.mp3", "song(1).mp3" } << "song" << ".mp3" << "song(2).mp3";
        QTest::newRow("numbered name, free") << QStringList() << "Members Lounge (1)"
                                             << ".mp4"
                                             << "Members Lounge (1).mp4";
        // A trailing (1) is read as a counter and raised, not followed by a second one: 1 and 2
        // are taken, so 3 is given.
        QTest::newRow("numbered name taken counts on")
            << QStringList { "Members Lounge (1).mp4", "Members Lounge (2).mp4" } << "Members Lounge (1)"
            << ".mp4"
            << "Members Lounge (3).mp4";
        // Four digits are part of the title, so the counter is added after them.
        QTest::newRow("year is no number") << QStringList { "Live (1999).mp3" } << "Live (1999)"
                                           << ".mp3"
                                           << "Live (1999)(1).mp3";
        // A folder blocks a name just as a file does.
        QTest::newRow("folder of that name") << QStringList{ "clip.mp4/" } << "clip" << ".mp4" << "clip(1).mp4";
        QTest::newRow("blank before slash, first") << QStringList() << "album /song" << ".mp3" << "album/song.mp3";
        QTest::newRow("blank before slash, numbered") << QStringList{ "album/song.mp3" } << "album /song" << ".mp3"
                                                      << "album /song(1).mp3";
        QTest::newRow("symbols dropped") << QStringList() << "a$b+c=d©" << ".mp3" << "abcd.mp3";
        QTest::newRow("emoji first") << QStringList() << "🎵 Song" << ".mp3" << "Song.mp3";
        QTest::newRow("emoji last") << QStringList() << "Song 🎵" << ".mp3" << "Song.mp3";
        QTest::newRow("emoji first under music") << QStringList() << "music/🎵 Song" << ".m4a" << "music/Song.m4a";
        QTest::newRow("emoji-led folder") << QStringList() << "🎵 album/😀 song" << ".mp3" << "album/song.mp3";
        // The variation selector and keycap that drew an emoji go with it, and its blanks become one.
        QTest::newRow("emoji between words") << QStringList() << QStringLiteral("Heart \u2764\uFE0F Beat") << ".mp3"
                                             << "Heart Beat.mp3";
        QTest::newRow("emoji in a folder")
            << QStringList()
            << QStringLiteral("music/Best \U0001F30A\U0001F3C4\u200D\u2642\uFE0F Of/Wave \u20E3 1\uFE0F\u20E3")
            << ".mp3"
            << "music/Best Of/Wave 1.mp3";
        QTest::newRow("punctuation kept") << QStringList() << "a-b (c) [d]: «e»!" << ".mp3"
                                          << "a-b (c) [d]: «e»!.mp3";
        QTest::newRow("dot pieces dropped") << QStringList() << "a/./b/../c" << ".mp3" << "a/b/c.mp3";
        QTest::newRow("empty last piece") << QStringList() << "music/album/" << ".mp3" << "music/album/file.mp3";
        // The slashes are taken out of the suffix and its dots stay, so the result is one harmless
        // piece with four dots in a row rather than a path.
        QTest::newRow("slash in suffix") << QStringList() << "x" << "/../../y" << "x....y";
        QTest::newRow("empty") << QStringList() << "" << ".mp3" << "file.mp3";
    }
    void uniqueName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, relativeName);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        for (const QString &path : existing) {
            if (path.endsWith(QLatin1Char('/')))
                QDir().mkpath(m_folder + path);
            else
                writeFile(m_folder + path, "taken");
        }
        const QString result = uniqueDownloadName(m_folder, relativeName, suffix);
        QCOMPARE(result, name);
        QVERIFY(QFileInfo(m_folder + result).isFile()); // reserved
        // The reservation is an empty file; had nothing been created, the marker of readFile()
        // would differ here.
        QCOMPARE(readFile(m_folder + result), QByteArray());
        verifySafeRelativeName(m_folder, result);
    }

    void hostileNamesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("relativeName");
        QTest::newRow("climb") << "music/../../../../etc/cron.d/x";
        QTest::newRow("climb after dots") << "....//..//x";
        // The length of 8 keeps the text behind the first NUL. Without its NUL the middle piece is
        // "..", so a check for dot pieces made before the NULs are removed would miss it.
        QTest::newRow("nul") << QString::fromUtf8("a\0/..\0/b", 8);
        // At three bytes a character both the folder and the file piece come to 900 bytes, so
        // shortening the last piece alone is not enough.
        QTest::newRow("long cjk pieces") << QString(300, QChar(0x6B4C)) + "/" + QString(300, QChar(0x6B4C));
        QTest::newRow("long emoji") << QString::fromUtf8("🎵a").repeated(200);
    }
    void hostileNamesStayInsideTheFolder()
    {
        QFETCH(QString, relativeName);
        const QString first = uniqueDownloadName(m_folder, relativeName, QStringLiteral(".mp3"));
        verifySafeRelativeName(m_folder, first);
        QVERIFY(QFileInfo(m_folder + first).isFile());
        // The first call's file is still there, so the same request has to count on. The ending
        // shows that a long name is shortened before the counter and suffix, not through them.
        const QString second = uniqueDownloadName(m_folder, relativeName, QStringLiteral(".mp3"));
        QVERIFY(second != first);
        verifySafeRelativeName(m_folder, second);
        QVERIFY(second.endsWith(QLatin1String("(1).mp3")));
    }

    // A caller that hands an absolute path with an empty folder (temporary files next to their target).
    void absoluteNameWithEmptyFolder()
    {
        // The folder sub does not exist yet. The second call can give (1) only if the first one
        // made the folder and left its file there.
        const QString base = m_folder + QStringLiteral("sub/Song_temp");
        QCOMPARE(uniqueDownloadName(QString(), base, QStringLiteral(".lrc")), base + QStringLiteral(".lrc"));
        QCOMPARE(uniqueDownloadName(QString(), base, QStringLiteral(".lrc")), base + QStringLiteral("(1).lrc"));
    }

    void folderWithoutTrailingSlash()
    {
        // Without a slash put in between, the file would land next to the temporary folder under a
        // joined name. The returned name stays relative to the folder.
        const QString folder = m_dir->path();
        QCOMPARE(uniqueDownloadName(folder, QStringLiteral("a"), QStringLiteral(".mp3")), QStringLiteral("a.mp3"));
        QVERIFY(QFile::exists(m_folder + QStringLiteral("a.mp3")));
    }

    // Two downloads of the same title at the same moment must not be given the same file.
    void concurrentCallersGetDistinctNames()
    {
        constexpr int threadCount = 16;
        constexpr int callsPerThread = 25;
        QMutex mutex;
        QStringList names;
        QList<QThread *> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads << QThread::create([this, &mutex, &names] {
                for (int i = 0; i < callsPerThread; ++i) {
                    // Called before the lock is taken, so the calls can really overlap; the mutex
                    // guards only the shared list.
                    const QString name = uniqueDownloadName(m_folder, QStringLiteral("music/Same Title"),
                                                            QStringLiteral(".mp3"));
                    QMutexLocker locker(&mutex);
                    names << name;
                }
            });
        }
        // Started in a loop of their own, after creation, so that the threads run as close
        // together as possible.
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            // A QThread must have ended before it is deleted, and the threads use the mutex and
            // the list of this function by reference.
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        QCOMPARE(names.size(), threadCount * callsPerThread);
        // 16 threads with 25 calls give 400 names. A set of the same size means no name was given
        // twice, and the file count below means each one was reserved on disk.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QCOMPARE(QDir(m_folder + QStringLiteral("music")).entryList(QDir::Files).size(), names.size());
    }

    void existenceAndCreation()
    {
        // An empty path neither exists nor can be made, and ensureDir() hands it back unchanged.
        QVERIFY(!fileExists(QString()));
        QVERIFY(!dirExists(QString()));
        QVERIFY(!ensureDirExists(QString()));
        QCOMPARE(ensureDir(QString()), QString());
        QVERIFY(dirExists(m_folder));
        // fileExists() is true for a folder too; it tells that the path is there, not what kind it
        // is.
        QVERIFY(fileExists(m_folder));

        const QString logs = ensureSubDir(m_folder, QStringLiteral("a/logs/"));
        QCOMPARE(logs, m_folder + QStringLiteral("a/logs/"));
        QVERIFY(QFileInfo(logs).isDir());
        QVERIFY(ensureDirExists(m_folder + QStringLiteral("b/c")));
        QCOMPARE(ensureDir(m_folder + QStringLiteral("d/")), m_folder + QStringLiteral("d/"));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("d")).isDir());

        writeFile(m_folder + QStringLiteral("plain"), "x");
        QVERIFY(fileExists(m_folder + QStringLiteral("plain")));
        // A plain file stands where a parent folder is needed. ensureDirExists() reports the
        // failure, while ensureDir() returns the path all the same, so its result does not tell
        // whether the folder exists.
        QVERIFY(!ensureDirExists(m_folder + QStringLiteral("plain/sub")));
        QCOMPARE(ensureDir(m_folder + QStringLiteral("plain/sub")), m_folder + QStringLiteral("plain/sub"));
    }

    void imageFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::newRow("png") << imageBytes("PNG") << true;
        QTest::newRow("jpeg") << imageBytes("JPEG") << true;
        QTest::newRow("gif loads but is no png or jpeg") << QByteArray::fromBase64(
            "R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==") << false;
        QTest::newRow("bmp") << imageBytes("BMP") << false;
        // A right signature is not enough: the picture behind it has to load.
        QTest::newRow("png signature, broken body") << QByteArray("\x89PNG\r\n\x1a\n garbage") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void imageFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        // The name has no extension, so the verdict must come from the content.
        const QString path = m_folder + QStringLiteral("picture");
        writeFile(path, content);
        QCOMPARE(isValidImageFile(path), valid);
        QVERIFY(!isValidImageFile(m_folder + QStringLiteral("missing.png")));
    }

    void copyFile()
    {
        const QString source = m_folder + QStringLiteral("deno");
        const QString target = m_folder + QStringLiteral("engine/data/deno");
        writeFile(source, "new");
        QVERIFY(copyFileOverwrite(source, target, false)); // missing folders are made
        QCOMPARE(readFile(target), QByteArray("new"));

        // With overwriting off, an existing target is left as it is and the call still returns
        // true: success means that the target is there, not that it was copied.
        writeFile(target, "old");
        QVERIFY(copyFileOverwrite(source, target, false));
        QCOMPARE(readFile(target), QByteArray("old"));
        QVERIFY(copyFileOverwrite(source, target, true));
        QCOMPARE(readFile(target), QByteArray("new"));

        QVERIFY(!copyFileOverwrite(m_folder + QStringLiteral("missing"), target, true));
        QVERIFY(!copyFileOverwrite(m_folder, target, true)); // a folder is no file
    }

    void copyFolder()
    {
        writeFile(m_folder + QStringLiteral("src/a.txt"), "a");
        // Hidden entries are left out of a Qt folder listing unless asked for, so this one shows
        // that the walk includes them at depth.
        writeFile(m_folder + QStringLiteral("src/deep/er/.hidden"), "h");
        // Holds no file that would cause it to be made, so it reaches the target only if folders
        // are copied in their own right.
        QDir().mkpath(m_folder + QStringLiteral("src/empty"));
        writeFile(m_folder + QStringLiteral("dst/a.txt"), "kept");
        QVERIFY(copyFolderRecursive(m_folder + QStringLiteral("src"), m_folder + QStringLiteral("dst"), false));
        QCOMPARE(readFile(m_folder + QStringLiteral("dst/a.txt")), QByteArray("kept"));
        QCOMPARE(readFile(m_folder + QStringLiteral("dst/deep/er/.hidden")), QByteArray("h"));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("dst/empty")).isDir());
        QVERIFY(copyFolderRecursive(m_folder + QStringLiteral("src"), m_folder + QStringLiteral("dst"), true));
        QCOMPARE(readFile(m_folder + QStringLiteral("dst/a.txt")), QByteArray("a"));

        QVERIFY(!copyFolderRecursive(m_folder + QStringLiteral("nothing"), m_folder + QStringLiteral("x"), true));
        // A target inside the source would grow while it is walked.
        QVERIFY(!copyFolderRecursive(m_folder + QStringLiteral("src"), m_folder + QStringLiteral("src/copy"), true));
        // The refusal has to come before the target folder is created, or a failed call would
        // leave it in the source.
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("src/copy")));
    }

    void moveOntoReservedName()
    {
        // Leaves an empty file at the target, so the move must replace an existing file; a plain
        // QFile::rename() refuses to.
        const QString name = uniqueDownloadName(m_folder, QStringLiteral("music/Track"), QStringLiteral(".mp3"));
        writeFile(m_folder + QStringLiteral("downloading/part"), "audio data");
        QVERIFY(moveFileReplacing(m_folder + QStringLiteral("downloading/part"), m_folder + name));
        QCOMPARE(readFile(m_folder + name), QByteArray("audio data"));
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("downloading/part")));
        // A missing source must be noticed before the target is removed, or the finished download
        // would be lost.
        QVERIFY(!moveFileReplacing(m_folder + QStringLiteral("missing"), m_folder + name));
        QCOMPARE(readFile(m_folder + name), QByteArray("audio data"));
    }

    void moveAcrossFileSystems()
    {
        const QString shm = QStringLiteral("/dev/shm");
        // A rename cannot cross file systems, so two different ones are needed to reach the path
        // that copies and then deletes. Where both folders are on the same one, the test would
        // prove nothing and is skipped.
        if (!QFileInfo(shm).isWritable() || QStorageInfo(shm) == QStorageInfo(m_folder))
            QSKIP("no second writable file system here");
        QTemporaryDir other(shm + QStringLiteral("/tunebrook-XXXXXX"));
        QVERIFY(other.isValid());
        const QString source = other.path() + QStringLiteral("/part");
        // Three MiB, compared in full after the move, so a copy that stops early is noticed.
        writeFile(source, QByteArray(3 << 20, 'z'));
        const QString target = m_folder + uniqueDownloadName(m_folder, QStringLiteral("big"), QStringLiteral(".mp4"));
        QVERIFY(moveFileReplacing(source, target));
        QCOMPARE(readFile(target), QByteArray(3 << 20, 'z'));
        QVERIFY(!QFile::exists(source));
    }

private:
    // Owns the folder of the current test; QTemporaryDir deletes it from disk when it is
    // destroyed.
    QScopedPointer<QTemporaryDir> m_dir;
    // Path of m_dir with a slash at its end, set by init(); the tests append names to it without
    // adding one.
    QString m_folder;
};

QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
