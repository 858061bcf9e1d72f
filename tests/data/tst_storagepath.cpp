/*
 * Checks where StoragePath puts the program's files and which of its calls create folders. Each
 * test function runs in a fresh TestHome made by init(), so it starts without a data folder and
 * can tell what a call created. m_data, set there as well, is the prefix from which most expected
 * paths are built. The application name must be set before the tests run, because Qt builds its
 * standard locations from it.
 */
#include "data/storagepath.h"

#include "testhome.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QtTest>

class TestStoragePath : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // reset() builds the new object before it deletes the old one. cleanup() has emptied the
        // pointer by now, so two homes never overlap.
        m_home.reset(new TestHome);
        QVERIFY(m_home->isValid());
        m_data = m_home->appDataDir() + QLatin1Char('/');
        // A failure here makes Qt Test skip the test function, so the recursive removal in
        // createdFolders() cannot reach a folder outside the test home.
        QVERIFY(StoragePath::dataLocation().startsWith(m_home->path()));
    }
    // One home at a time: each restores the environment it found.
    void cleanup() { m_home.reset(); }

    void dataFolderIsTheApplicationsOwn()
    {
        QCOMPARE(StoragePath::dataLocation(), m_data);
        QVERIFY(m_data.startsWith(m_home->dataHome()));
    }

    // The operation is an index into the array in createdFolders(), so the rows and that array
    // must keep the same order. Row 1, for example, calls databaseFolder().
    void createdFolders_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("relative");
        QTest::newRow("storage") << 0 << "storage/";
        QTest::newRow("database") << 1 << ".10c5d0172/dd03a29b/257bd3/ef764b/";
        QTest::newRow("downloading") << 2 << ".10c5d0172/5a869/58bb80/downloading/";
        QTest::newRow("logs") << 3 << "logs/";
    }
    void createdFolders()
    {
        QFETCH(int, operation);
        QFETCH(QString, relative);
        using Folder = QString (*)();
        const Folder folders[] = { &StoragePath::storageFolder, &StoragePath::databaseFolder,
                                   &StoragePath::downloadingFolder, &StoragePath::logsFolder };
        const QString path = folders[operation]();
        // The relative paths end in a slash, so this also pins the trailing slash of the returned
        // folder.
        QCOMPARE(path, m_data + relative);
        QVERIFY(QFileInfo(path).isDir());
        // Created again on the next call after it was removed.
        QDir(path).removeRecursively();
        QCOMPARE(folders[operation](), path);
        QVERIFY(QFileInfo(path).isDir());
    }

    void filesAndTheirFolders()
    {
        // This has to come first: the later checks show what a call created only if nothing was
        // there before.
        QVERIFY(!QFileInfo::exists(m_data));
        QCOMPARE(StoragePath::databaseFile(), m_data + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/.hive.db"));
        QVERIFY(QFileInfo(m_data + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b")).isDir());
        QVERIFY(!QFileInfo::exists(StoragePath::databaseFile())); // the database layer creates the file

        QCOMPARE(StoragePath::currentMusicFile(), m_data + QStringLiteral("storage/curnMusic.data"));
        QVERIFY(QFileInfo(m_data + QStringLiteral("storage")).isDir());

        QCOMPARE(StoragePath::webCookiesFile(), m_data + QStringLiteral("QtWebEngine/Default/Cookies"));
        QCOMPARE(StoragePath::searchHistoryFile(), m_data + QStringLiteral(".hive/results/history.txt"));
        // The cookie and history paths are only composed: asking for them creates neither folder.
        QVERIFY(!QFileInfo::exists(m_data + QStringLiteral("QtWebEngine")));
        QVERIFY(!QFileInfo::exists(m_data + QStringLiteral(".hive")));
    }

    void outsideTheDataFolder()
    {
        QCOMPARE(StoragePath::defaultDownloadFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/tunebrook/"));
        QVERIFY(StoragePath::defaultDownloadFolder().startsWith(m_home->path()));
        QCOMPARE(StoragePath::oldStorePackageFile(), QDir::homePath() + QStringLiteral("/.tunebrook/package.json"));
        QVERIFY(QDir::homePath().startsWith(m_home->path()));
        // Asking for the download folder must not create it.
        QVERIFY(!QFileInfo::exists(StoragePath::defaultDownloadFolder()));
    }

    void snapshotPaths()
    {
        // The address holds a %1, which QString::arg() would take for a place marker. The same
        // address must give the same path each time.
        const QString path = StoragePath::snapshotPath(QStringLiteral("https://i.example.com/cover.jpg?x=%1"));
        QCOMPARE(StoragePath::snapshotPath(QStringLiteral("https://i.example.com/cover.jpg?x=%1")), path);
        const QString folder = m_data + QStringLiteral(".10c5d0172/5a869/58bb80/snapshot/");
        QVERIFY(path.startsWith(folder));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.png$")).match(path.mid(folder.size())).hasMatch());
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!QFileInfo::exists(m_data + QStringLiteral("storage"))); // no detour through "storage/.."
        QCOMPARE(StoragePath::snapshotPath(QString()), folder + QStringLiteral("d41d8cd98f00b204e9800998ecf8427e.png"));
        QVERIFY(StoragePath::snapshotPath(QStringLiteral("b")) != path);
    }

    void playerPage()
    {
        const QUrl url(StoragePath::playerPageUrl());
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/player/"));
        QVERIFY(!StoragePath::playerPageUrl().startsWith(QLatin1String("file:////")));
    }

    void singleInstanceFromManyThreads()
    {
        QList<QThread *> threads;
        // Sized up front, so the threads write to separate elements and the vector never
        // reallocates under them.
        QVector<StoragePath *> seen(8, nullptr);
        for (int i = 0; i < 8; ++i) {
            threads << QThread::create([i, &seen] { seen[i] = StoragePath::instance(); });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            // Waiting for a thread makes its write to seen visible here and lets the thread object
            // be deleted.
            QVERIFY(thread->wait(5000));
            delete thread;
        }
        for (StoragePath *instance : seen)
            QCOMPARE(instance, StoragePath::instance());
    }

private:
    QScopedPointer<TestHome> m_home;
    QString m_data;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    TestStoragePath test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagepath.moc"
