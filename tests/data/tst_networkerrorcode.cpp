/*
 * Checks the lookup that turns a numeric error code into display text, and the two functions that
 * decide whether an HTTP status means a busy server. Sample codes are compared with their exact
 * texts, then a sweep over the whole range counts the named ones, so an entry added or lost shows
 * up even if no sample covers it. Translation is tested by installing a translator around lookups
 * on the one shared table, which must stay the same object. The last test runs ParseFailure and
 * RetryPolicy over the same statuses and holds both to one set.
 */
#include "data/networkerrorcode.h"
#include "data/parsefailure.h"
#include "grabhiveutil/retrypolicy.h"
#include "markingtranslator.h"

#include <QtTest>

namespace {

// Answers one source text of the context in another language.
QString notFoundInGerman(const QString &context, const QString &text)
{
    // Context and source text must both match exactly. Any other text gets a null string, which
    // counts as no translation, so the lookup of 403 below keeps its English words.
    if (context == QLatin1String("NetworkErrorCode") && text == QLatin1String("HTTP FILE NOT FOUND"))
        return QStringLiteral("HTTP DATEI NICHT GEFUNDEN");
    return {};
}

} // namespace

class TestNetworkErrorCode : public QObject
{
    Q_OBJECT

private slots:
    // Texts are compared letter for letter, so a change of wording in the table has to be made
    // here as well.
    void texts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "UNSUPPORTED PROTOCOL";
        QTest::newRow("4") << 4 << "NOT BUILT IN";
        QTest::newRow("6") << 6 << "COULDNT RESOLVE HOST";
        QTest::newRow("16") << 16 << "HTTP2 PROBLEM";
        QTest::newRow("20") << 20 << "OBSOLETE20";
        QTest::newRow("28") << 28 << "OPERATION TIMEDOUT";
        QTest::newRow("49") << 49 << "TELNET OPTION SYNTAX";
        QTest::newRow("57") << 57 << "OBSOLETE57";
        QTest::newRow("62") << 62 << "LDAP INVALID URL";
        QTest::newRow("75") << 75 << "CONV FAILED";
        QTest::newRow("76") << 76 << "CONV REQD";
        QTest::newRow("79") << 79 << "SSH ERROR";
        QTest::newRow("81") << 81 << "SOCKET NOT READY";
        QTest::newRow("90") << 90 << "SSL PINNED PUBKEY NOT MATCH";
        QTest::newRow("92") << 92 << "HTTP2 STREAM ERROY";
        QTest::newRow("95") << 95 << "HTTP3 PROBLEM";
        QTest::newRow("96") << 96 << "QUIC CONNECT ERROR";
        QTest::newRow("98") << 98 << "OPEN FILE ERROR";
        QTest::newRow("3006") << 3006 << "INTENEL ERROR";
        QTest::newRow("3007") << 3007 << "DOWNLOAD ERROR";
        QTest::newRow("3008") << 3008 << "PARSE URL ERROR";
        QTest::newRow("3009") << 3009 << "DISK FULL";
        QTest::newRow("3010") << 3010 << "NOTHING TO PARSE";
        QTest::newRow("400") << 400 << "HTTP INVALID REQUEST";
        QTest::newRow("401") << 401 << "HTTP UNAUTHORIZED";
        QTest::newRow("403") << 403 << "HTTP ACCESS FORBIDDEN";
        QTest::newRow("404") << 404 << "HTTP FILE NOT FOUND";
        QTest::newRow("405") << 405 << "HTTP RESOURCE FORBIDDEN";
        QTest::newRow("406") << 406 << "HTTP UNACCEPTABLE";
        QTest::newRow("407") << 407 << "HTTP PROXY AUTHENTICATION REQUIRED";
        QTest::newRow("410") << 410 << "HTTP NEVER AVAILABLE";
        QTest::newRow("412") << 412 << "HTTP PREREQUISITE FAILURE";
        QTest::newRow("414") << 414 << "HTTP REQUEST URI TOO LONG";
        QTest::newRow("500") << 500 << "HTTP INTERNAL SERVER ERROR";
        QTest::newRow("501") << 501 << "HTTP SERVER DOES NOT SUPPORT THE REQUEST";
        QTest::newRow("502") << 502 << "HTTP GATEWAY ERROR";
        QTest::newRow("503") << 503 << "HTTP CANNOT GET SERVICE";
        QTest::newRow("3011") << 3011 << "NOT MEDIA";
        QTest::newRow("3012") << 3012 << "THE LIST HAS NO ENTRIES TO DOWNLOAD";
        // Mostly neighbours of known codes: 97 and 99 on both sides of 98, 3005 just below 3006,
        // 402 and 504 beside named HTTP errors. The successes 200 and 206, zero and negative
        // values down to the smallest int must also give "UNKNOWN" and not fail.
        for (int code : { 97, 0, -1, 200, 206, 402, 504, 3005, 99, std::numeric_limits<int>::min() })
            QTest::newRow(qPrintable(QStringLiteral("unknown %1").arg(code))) << code << "UNKNOWN";
    }
    void texts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(NetworkErrorCode::instance()->errorText(code), text);
    }

    // Every code of the table has a name of its own: 96 transfer codes, 8 own codes and 14 HTTP codes.
    void everyTableCodeIsNamed()
    {
        int named = 0;
        // The range reaches past both ends of the table, whose highest code is 3012, so the count
        // is the size of the whole table: 96 + 8 + 14 = 118.
        for (int code = -10; code <= 3100; ++code) {
            if (NetworkErrorCode::instance()->errorText(code) != QLatin1String("UNKNOWN"))
                ++named;
        }
        QCOMPARE(named, 118);
        // The total alone could hide a gap made up for by an extra code elsewhere; this shows that
        // 1 to 96 has none.
        for (int code = 1; code <= 96; ++code)
            QVERIFY(NetworkErrorCode::instance()->errorText(code) != QLatin1String("UNKNOWN"));
    }

    void translatedAtLookup()
    {
        MarkingTranslator translator(notFoundInGerman);
        // Kept to show at the end that instance() still returns the same object after the
        // translator has come and gone.
        NetworkErrorCode *const table = NetworkErrorCode::instance();
        QCOMPARE(table->errorText(404), QStringLiteral("HTTP FILE NOT FOUND"));
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(NetworkErrorCode::instance()->errorText(404), QStringLiteral("HTTP DATEI NICHT GEFUNDEN"));
        QCOMPARE(NetworkErrorCode::instance()->errorText(403), QStringLiteral("HTTP ACCESS FORBIDDEN"));
        // Once the translator is removed the English text has to return, which it would not if the
        // German one had been stored in the table.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(NetworkErrorCode::instance()->errorText(404), QStringLiteral("HTTP FILE NOT FOUND"));
        // A language change translates at lookup; the table is not built again.
        QCOMPARE(NetworkErrorCode::instance(), table);
    }

    // The program's words for a busy site and the engine's passing statuses read one table: the six answers of a
    // busy server, and nothing else.
    void busyAnswersAreOneTable()
    {
        // 501 is left out although it lies between two busy statuses: the set is a list of single
        // codes, not a range.
        const QSet<int> busy { 408, 429, 500, 502, 503, 504 };
        // Both functions are asked about each status from 0 to 999, so a code added to just one of
        // them fails here.
        for (int code = 0; code < 1000; ++code) {
            QCOMPARE(ParseFailure::isBusy(code), busy.contains(code));
            QCOMPARE(RetryPolicy::isTransientStatus(code), busy.contains(code));
        }
    }
};

QTEST_GUILESS_MAIN(TestNetworkErrorCode)
#include "tst_networkerrorcode.moc"
