/*
 * Checks the helpers that open links, files and folders and those that write and read the
 * clipboard. A test calls a helper, then compares the number and the parts of the URLs the
 * LinkCatcher collected. QtTest runs init and cleanup around each data row as well, so every row
 * starts with an empty list.
 */
#include "app/shellhelpers.h"
#include "linkcatcher.h"

#include <QtTest>

#include <memory>

class TestShellHelpers : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_recorder = std::make_unique<LinkCatcher>(QStringList { "file", "http", "https" }); }
    // Without this, init would build the next catcher while the old one still existed, since
    // assigning to the pointer destroys the old object last.
    void cleanup() { m_recorder.reset(); }

    void opensLinksTolerantly()
    {
        // The blank and the "%1", which lacks a second hex digit, break strict URL syntax, yet the
        // link must still open.
        openUrlInBrowser(QStringLiteral("https://example.com/a b?q=%1"));
        QCOMPARE(m_recorder->links.size(), 1);
        QCOMPARE(m_recorder->links.first().host(), QStringLiteral("example.com"));
        QCOMPARE(m_recorder->links.first().path(), QStringLiteral("/a b"));
    }

    // Local paths become file URLs through QUrl::fromLocalFile: no "file:////", and "#", "?", "%" stay in the path.
    void localPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("blanks") << "/home/u/Music/My Song.mp3";
        QTest::newRow("hash and question mark") << "/home/u/Music/#1 hit? yes.mp3";
        // Here "%25" is three characters of the file name, not an escape for "%", so it must come
        // back unchanged.
        QTest::newRow("percent") << "/home/u/100%25 %1.mp3";
        QTest::newRow("backslash is a name character") << "/home/u/a\\b.mp3";
        QTest::newRow("emoji") << "/home/u/🎵/song.mp3";
    }
    void localPaths()
    {
        QFETCH(QString, path);
        QVERIFY(openFileUrl(path));
        QVERIFY(openInExplorer(path));
        QCOMPARE(m_recorder->links.size(), 2);
        for (const QUrl &url : qAsConst(m_recorder->links)) {
            QVERIFY(url.isLocalFile());
            QCOMPARE(url.toLocalFile(), path);
            QVERIFY(!url.toString().startsWith(QLatin1String("file:////")));
        }
    }

    void showInFolderOpensTheContainingFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/home/u/Music/song.mp3" << "/home/u/Music";
        // Each emoji takes two UTF-16 units, so cutting the path at its last slash must leave
        // those pairs whole.
        QTest::newRow("outside the BMP") << "/home/u/🎵 list/song 😀.mp3" << "/home/u/🎵 list";
    }
    void showInFolderOpensTheContainingFolder()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        showInFolder(file);
        QCOMPARE(m_recorder->links.size(), 1);
        QCOMPARE(m_recorder->links.first().toLocalFile(), folder);
    }

    void emptyPathsOpenNothing()
    {
        showInFolder(QString());
        openFileUrl(QString());
        QVERIFY(m_recorder->links.isEmpty());
    }

    void clipboard()
    {
        setClipboardText(QStringLiteral("https://example.com/watch?v=1"));
        QCOMPARE(clipboardText(), QStringLiteral("https://example.com/watch?v=1"));
        // The empty text must replace the link set above, not leave it on the clipboard.
        setClipboardText(QString());
        QCOMPARE(clipboardText(), QString());
    }

private:
    // Stands in for the desktop: records every URL handed to it.
    std::unique_ptr<LinkCatcher> m_recorder;
};

// The clipboard needs a GUI application, so the guiless main will not do here.
QTEST_MAIN(TestShellHelpers)
#include "tst_shellhelpers.moc"
