// Remembered log-in e-mails, subtitle file rows and search keywords.

#include "data/database.h"

#include "testfolders.h"

#include <QtTest>

#include <memory>

namespace {

QStringList g_messages;

// Takes messages of every type, since the password test allows none at all.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

// Each test gets a new database file in a renewed folder and works through the Database's own
// operations, with plain SQL only to plant a state or count rows. Several texts hold a quote,
// percent sign or underscore, which would change the meaning of a statement or pattern if they
// were not treated as plain text.
class TestRememberedTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }

    void init()
    {
        // The folder is renewed before the file in it is opened. cleanup has closed the previous
        // database by then, so no open file is pulled away.
        QVERIFY(m_folders.renew());
        m_database = std::make_unique<Database>(m_folders.filePath(QStringLiteral(".hive.db")));
    }

    void cleanup() { m_database.reset(); }

    // All within one second: the order must not hang on the clock's resolution.
    void emailsComeMostRecentFirst()
    {
        const QString a = QStringLiteral("a@mail.example");
        // The apostrophe would end a quoted SQL text early if the address were pasted into the
        // statement. It has to survive both storing and removal.
        const QString b = QStringLiteral("o'brien@mail.example");
        const QString c = QStringLiteral("c@mail.example");
        for (const QString &email : { a, b, c })
            m_database->rememberLoginEmail(email);
        QCOMPARE(m_database->loginEmails(), (QStringList { c, b, a }));

        // Remembering a known address moves it to the front without a second entry: c, b, a
        // becomes a, c, b.
        m_database->rememberLoginEmail(a);
        QCOMPARE(m_database->loginEmails(), (QStringList { a, c, b }));

        // Removing an address that is not there leaves the list as it was.
        m_database->removeLoginEmail(QStringLiteral("nobody@mail.example"));
        QCOMPARE(m_database->loginEmails(), (QStringList { a, c, b }));
        m_database->removeLoginEmail(b);
        QCOMPARE(m_database->loginEmails(), (QStringList { a, c }));
    }

    // No password stays in the table, not even one an older version wrote, and nothing of it reaches the log.
    void noPasswordIsKeptOrLogged()
    {
        // Written with plain SQL because rememberLoginEmail takes no password.
        QVERIFY(m_database->exec(QStringLiteral("INSERT INTO login_emails (email, pwd) VALUES (?, ?)"),
                                 { QStringLiteral("old@mail.example"), QStringLiteral("hunter2") }));
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
        m_database->rememberLoginEmail(QStringLiteral("new@mail.example"));
        // The list is read while the messages are being collected, so this call is covered by the
        // check for silence as well.
        const QStringList emails = m_database->loginEmails();
        m_database->removeLoginEmail(QStringLiteral("gone@mail.example"));
        qInstallMessageHandler(previous);

        QCOMPARE(g_messages, QStringList());
        // The old address stays in the list, behind the newer one; only its password is gone.
        QCOMPARE(emails, (QStringList { QStringLiteral("new@mail.example"), QStringLiteral("old@mail.example") }));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) AS count FROM login_emails WHERE pwd != ''")), 0);
    }

    void emailSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty text: six most recent")
            << QString() << QStringList { QStringLiteral("h@x.example"),   QStringLiteral("g@x.example"),
                                          QStringLiteral("a%b@x.example"), QStringLiteral("axb@x.example"),
                                          QStringLiteral("a_b@x.example"), QStringLiteral("c@y.example") };
        // In an SQL LIKE pattern an underscore matches any one character, so unescaped it would
        // find all seven addresses instead of one.
        QTest::newRow("underscore is literal")
            << QStringLiteral("_") << QStringList { QStringLiteral("a_b@x.example") };
        QTest::newRow("percent is literal") << QStringLiteral("%") << QStringList { QStringLiteral("a%b@x.example") };
        QTest::newRow("part of the domain")
            << QStringLiteral("y.ex") << QStringList { QStringLiteral("c@y.example"), QStringLiteral("b@y.example") };
        // No address holds a quote, so the answer is an empty list.
        QTest::newRow("quote") << QStringLiteral("'") << QStringList();
    }

    void emailSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Remembered from oldest to newest, so the expected lists read in the opposite order.
        for (const char *email : { "b@y.example", "c@y.example", "a_b@x.example", "axb@x.example", "a%b@x.example",
                                   "g@x.example", "h@x.example" })
            m_database->rememberLoginEmail(QLatin1String(email));
        QCOMPARE(m_database->searchLoginEmails(text), expected);
    }

    void subtitleRowsPerFile()
    {
        const QString first = QStringLiteral("/music/song.en.vtt");
        const QString second = QStringLiteral("/music/song.lrc");
        const QString other = QStringLiteral("/video/it's.fr.vtt");
        QVERIFY(m_database->insertDownloadedSubtitle(5, first));
        QVERIFY(m_database->insertDownloadedSubtitle(5, second));
        QVERIFY(m_database->insertDownloadedSubtitle(6, other));
        QCOMPARE(m_database->downloadedSubtitles(5), (QStringList { first, second }));
        QCOMPARE(m_database->downloadedSubtitles(6), QStringList { other });
        // An id without rows gives an empty list.
        QCOMPARE(m_database->downloadedSubtitles(7), QStringList());

        const QString renamed = QStringLiteral("/music/renamed.en.vtt");
        // The update goes by id alone and changes both rows of 5, so the new path comes back
        // twice.
        QVERIFY(m_database->updateDownloadedSubtitle(5, renamed));
        QCOMPARE(m_database->downloadedSubtitles(5), (QStringList { renamed, renamed }));

        QVERIFY(m_database->removeDownloadedSubtitles(5));
        QCOMPARE(m_database->downloadedSubtitles(5), QStringList());
        // Rows of another id are untouched by the removal.
        QCOMPARE(m_database->downloadedSubtitles(6), QStringList { other });
    }

    void searchKeywords()
    {
        // A new database has no search_history table. Recording then does nothing, and the count
        // below shows that it does not create the table either.
        m_database->recordSearchKeyword(QStringLiteral("song"));
        QCOMPARE(m_database->searchHistory(QString()), QStringList());
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) AS count FROM sqlite_master WHERE name = 'search_history'")),
                 0);

        // A file that has the table after all is served by the same operations.
        QVERIFY(m_database->exec(QStringLiteral("CREATE TABLE search_history (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                "keyword TEXT, times INTEGER, createtm TIMESTAMP)")));
        m_database->recordSearchKeyword(QStringLiteral("song"));
        m_database->recordSearchKeyword(QStringLiteral("song"));
        m_database->recordSearchKeyword(QStringLiteral("100% live"));
        // The percent sign is matched literally; as a wildcard it would bring back "song" too.
        QCOMPARE(m_database->searchHistory(QStringLiteral("%")), QStringList { QStringLiteral("100% live") });
        // Recording the same keyword again raises its counter: two calls give 2.
        QCOMPARE(countOf(QStringLiteral("SELECT times AS count FROM search_history WHERE keyword = 'song'")), 2);
    }

private:
    // The queries passed here name their single result column count.
    int countOf(const QString &sql) { return m_database->librarysCount(sql); }

    // Declared before the database, so it is destroyed after it and the folder outlasts the open
    // file.
    TestFolders m_folders { QStringLiteral("small") };
    std::unique_ptr<Database> m_database;
};

QTEST_GUILESS_MAIN(TestRememberedTables)
#include "tst_rememberedtables.moc"
