#include "app/shellhelpers.h"

#include <QDesktopServices>
#include <QtTest>

// Stands in for the desktop: records every URL handed to it.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestShellHelpers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_recorder.urls.clear();
        for (const char *scheme : { "file", "http", "https" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
    }
    void cleanup()
    {
        for (const char *scheme : { "file", "http", "https" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void opensLinksTolerantly()
    {
        openUrlInBrowser(QStringLiteral("https://example.com/a b?q=%1"));
        QCOMPARE(m_recorder.urls.size(), 1);
        QCOMPARE(m_recorder.urls.first().host(), QStringLiteral("example.com"));
        QCOMPARE(m_recorder.urls.first().path(), QStringLiteral("/a b"));
    }

    // Local paths become file URLs through QUrl::fromLocalFile: no "file:////", and "#", "?", "%" stay in the path.
    void localPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("blanks") << "/home/u/Music/My Song.mp3";
        QTest::newRow("hash and question mark") << "/home/u/Music/#1 hit? yes.mp3";
        QTest::newRow("percent") << "/home/u/100%25 %1.mp3";
        QTest::newRow("backslash is a name character") << "/home/u/a\\b.mp3";
        QTest::newRow("emoji") << "/home/u/🎵/song.mp3";
    }
    void localPaths()
    {
        QFETCH(QString, path);
        openFileUrl(path);
        openInExplorer(path);
        QCOMPARE(m_recorder.urls.size(), 2);
        for (const QUrl &url : qAsConst(m_recorder.urls)) {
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
        QTest::newRow("outside the BMP") << "/home/u/🎵 list/song 😀.mp3" << "/home/u/🎵 list";
    }
    void showInFolderOpensTheContainingFolder()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        showInFolder(file);
        QCOMPARE(m_recorder.urls.size(), 1);
        QCOMPARE(m_recorder.urls.first().toLocalFile(), folder);
    }

    void emptyPathsOpenNothing()
    {
        showInFolder(QString());
        openFileUrl(QString());
        QVERIFY(m_recorder.urls.isEmpty());
    }

    void clipboard()
    {
        setClipboardText(QStringLiteral("https://example.com/watch?v=1"));
        QCOMPARE(clipboardText(), QStringLiteral("https://example.com/watch?v=1"));
        setClipboardText(QString());
        QCOMPARE(clipboardText(), QString());
    }

private:
    UrlRecorder m_recorder;
};

QTEST_MAIN(TestShellHelpers)
#include "tst_shellhelpers.moc"
