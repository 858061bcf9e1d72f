/*
 * Checks the helpers that turn sizes, durations, titles, JSON, colours and pixel widths into what
 * the app shows or stores. Qt Test runs each private slot as a test; where a slot has a partner
 * ending in `_data`, the partner fills a table first and the slot then runs once per row, reading
 * its columns by name with QFETCH. Tests without a table hold their cases inline. Expected pixel
 * widths are measured with the running font and the total size is formatted by the system locale,
 * so those checks don't depend on one machine's settings.
 */
#include "app/colortext.h"
#include "app/jsontext.h"
#include "app/mediakinds.h"
#include "app/sizetext.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "program/widgetfit.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QtTest>

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    // The `dash` flag only matters for sizes of zero or less, which then show as "--". Units step
    // at 1024: plain bytes have no decimals, larger units have two, and GB is the last unit.
    void fileSize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dash");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 dash") << qint64(0) << true << "--";
        QTest::newRow("negative dash") << qint64(-5) << true << "--";
        // The smallest qint64 has no positive counterpart, so the dash has to come from the sign
        // alone, without negating the value.
        QTest::newRow("min dash") << std::numeric_limits<qint64>::min() << true << "--";
        QTest::newRow("0") << qint64(0) << false << "0B";
        QTest::newRow("-5") << qint64(-5) << false << "-5B";
        QTest::newRow("1023") << qint64(1023) << false << "1023B";
        QTest::newRow("1024") << qint64(1024) << false << "1.00KB";
        QTest::newRow("1536") << qint64(1536) << true << "1.50KB";
        // The unit is chosen from the byte count before rounding: 1048575 / 1024 is 1023.999,
        // which two decimals turn into 1024.00 while the unit stays KB.
        QTest::newRow("1 MB - 1") << qint64(1048575) << false << "1024.00KB";
        QTest::newRow("1 MB") << qint64(1048576) << false << "1.00MB";
        QTest::newRow("1 GB") << qint64(1073741824) << false << "1.00GB";
        // (2^63 - 1) / 2^30 is just under 2^33 = 8589934592, and with no unit above GB the number
        // simply grows.
        QTest::newRow("max") << std::numeric_limits<qint64>::max() << false << "8589934592.00GB";
    }
    void fileSize()
    {
        QFETCH(qint64, size);
        QFETCH(bool, dash);
        QFETCH(QString, text);
        QCOMPARE(formatFileSize(size, dash), text);
    }

    // Negative lengths show as zero. The hours field appears from 3600 seconds on and is never
    // folded into days, so 360000 / 3600 gives 100 hours.
    void duration_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("-1") << -1 << "00:00";
        QTest::newRow("min") << std::numeric_limits<int>::min() << "00:00";
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("65") << 65 << "01:05";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("360000") << 360000 << "100:00:00";
        // 596523 hours are 2147482800 s; the 847 s left of 2147483647 make 14 minutes and 7
        // seconds.
        QTest::newRow("max") << std::numeric_limits<int>::max() << "596523:14:07";
    }
    void duration()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(seconds), text);
    }

    void viewsLine_data()
    {
        QTest::addColumn<QString>("views");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("line");
        QTest::newRow("both") << "1200" << "2026-05-01" << "1200 views - 2026-05-01";
        QTest::newRow("no count") << "" << "2026-05-01" << "2026-05-01";
        QTest::newRow("no date") << "1200" << "" << "1200 views";
        QTest::newRow("neither") << "" << "" << "";
    }
    void viewsLine()
    {
        QFETCH(QString, views);
        QFETCH(QString, date);
        QFETCH(QString, line);
        // The word passed in brings its own leading space and is passed even when the count is
        // empty, so the helper must drop it along with the count. The dash appears only between
        // two filled parts.
        QCOMPARE(viewsAndDate(views, QStringLiteral(" views"), date), line);
    }

    // The one title a song has in its row, the player, the queue and the database.
    void cleanedTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("emoji between words") << QStringLiteral("Ocean \U0001F30A Wave") << "Ocean Wave";
        // An emoji can span several code points: the heart is followed by a variation selector and
        // the thumb by a skin tone. Removing only the base symbol would leave invisible characters
        // in the title.
        QTest::newRow("emoji with its selector")
            << QStringLiteral("Heart \u2764\uFE0F Beat \U0001F44D\U0001F3FD") << "Heart Beat";
        // The joiner between two emoji goes with them. In the keycap, the digit is ordinary text
        // and stays, while its selector and enclosing mark are removed.
        QTest::newRow("joined emoji and keycap")
            << QStringLiteral("\U0001F3C4\u200D\u2640\uFE0F Surf 1\uFE0F\u20E3") << "Surf 1";
        QTest::newRow("scripts and punctuation kept")
            << QStringLiteral("caf\u00e9 \u0645\u0648\u062c\u0629 \u6ce2\u306e\u6b4c (live) \u00abx\u00bb!")
            << QStringLiteral("caf\u00e9 \u0645\u0648\u062c\u0629 \u6ce2\u306e\u6b4c (live) \u00abx\u00bb!");
        // Cleaning a title is not the same as making a file name: slashes, quotes and the like
        // belong to the title and must survive here.
        QTest::newRow("what a file name may not hold") << QStringLiteral("AC/DC \\ \"Live\" <B-side> | Why? *1979*: Tokyo")
                                                       << "AC/DC \\ \"Live\" <B-side> | Why? *1979*: Tokyo";
        // Symbols vanish, a tab or line break counts as a blank, runs of blanks become one and the
        // ends are trimmed, so the leftovers around "$", "+" and "=" don't widen the gaps.
        QTest::newRow("symbols and white space") << QStringLiteral(" a\t$b  +c\n=d\u00a9 ") << "a b c d";
        // A title can end up empty, so whoever calls the helper has to cope with an empty result.
        QTest::newRow("only emoji") << QStringLiteral("\U0001F3B5\U0001F600") << "";
        QTest::newRow("only control characters") << QStringLiteral("\u0001\u0002\u0007\u001b\u007f") << "";
        // QStringLiteral takes its length from the literal, so the embedded null doesn't end the
        // text and " One" really reaches the helper.
        QTest::newRow("control characters in a tag") << QStringLiteral("Song\u0000\u0008 One\u001f") << "Song One";
    }
    void cleanedTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, cleaned);
        QCOMPARE(cleanTitle(title), cleaned);
        // Cleaning must be repeatable: a title that passes through the helper a second time has to
        // stay the same, or copies of it would drift apart.
        QCOMPARE(cleanTitle(cleaned), cleaned);
    }

    void sqlQuotesAndDigest()
    {
        QCOMPARE(escapeSqlQuotes(QStringLiteral("it's ''x'")), QStringLiteral("it''s ''''x''"));
        // A "%1" in the data must come through untouched; it would be lost if the text were used
        // as a pattern for QString::arg.
        QCOMPARE(escapeSqlQuotes(QStringLiteral("plain %1")), QStringLiteral("plain %1"));
        QCOMPARE(escapeSqlQuotes(QString()), QString());
        QCOMPARE(md5Hex(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        // MD5 works on bytes, so a letter outside ASCII pins the encoding used before hashing:
        // another encoding would give another digest.
        QCOMPARE(md5Hex(QStringLiteral("é")), QStringLiteral("66ddcd97cfdeabb2f6fb8a999b4bc76f"));
        // The text is inserted as markup, so its tags stay active, and a "%1" inside it is not
        // taken for a placeholder.
        QCOMPARE(makeRichLabelText(QStringLiteral("<b>%1</b>")),
                 QStringLiteral("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;"
                                "color:#333333;\"><b>%1</b></span></p></body></html>"));
    }

    // These conversions return an empty container for text that is broken, empty or of the other
    // JSON kind, so a caller can't tell a failure from a genuine "{}". The variants with a status
    // code make that difference.
    void jsonConversions()
    {
        QCOMPARE(jsonObjectFromString(QStringLiteral("[1,2]")), QJsonObject());
        QCOMPARE(jsonArrayFromString(QStringLiteral("{\"a\":1}")), QJsonArray());
        QCOMPARE(jsonObjectFromString(QString()), QJsonObject());
        QCOMPARE(jsonArrayFromString(QStringLiteral("not json")), QJsonArray());
        QCOMPARE(jsonObjectFromString(QStringLiteral("{\"a\":\"é\"}")).value(QLatin1String("a")).toString(),
                 QStringLiteral("é"));
        QCOMPARE(jsonArrayFromString(QStringLiteral("[1,\"x\"]")).size(), 2);
        QCOMPARE(jsonObjectToString(QJsonObject()), QStringLiteral("{\n}\n"));
        const QJsonObject object{ { QStringLiteral("k"), QStringLiteral("%1 ü") } };
        QCOMPARE(jsonObjectFromString(jsonObjectToString(object)), object);
    }

    // The status is 0 on success and -1 on failure. A failed parse leaves the caller's container
    // as it was, so earlier values remain usable as defaults.
    void jsonWithStatus()
    {
        QJsonObject object{ { QStringLiteral("kept"), 1 } };
        QCOMPARE(parseJsonObject(QStringLiteral("[1]"), object), -1);
        QCOMPARE(object.value(QLatin1String("kept")).toInt(), 1);
        QCOMPARE(parseJsonObject(QStringLiteral("{\"a\":1"), object), -1);
        QCOMPARE(parseJsonObject(QString(), object), -1);
        // After three failures the object still holds "kept". A success replaces the content
        // instead of merging into it, which is why the object is empty afterwards.
        QCOMPARE(parseJsonObject(QStringLiteral("{}"), object), 0);
        QVERIFY(object.isEmpty());

        QJsonArray array{ 7 };
        QCOMPARE(parseJsonArray(QStringLiteral("{}"), array), -1);
        QCOMPARE(array, QJsonArray{ 7 });
        QCOMPARE(parseJsonArray(QStringLiteral(" [1, 2] "), array), 0);
        QCOMPARE(array.size(), 2);
    }

    void sizeTextToBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("bytes");
        // A comma works as the decimal sign, and units are powers of 1024: 3.5 * 1048576 =
        // 3670016.
        QTest::newRow("decimal comma") << "3,5 MB" << true << qint64(3670016);
        QTest::newRow("blanks around") << "  10 kb  " << true << qint64(10240);
        QTest::newRow("bytes") << "12bytes" << true << qint64(12);
        QTest::newRow("tera") << "2T" << true << qint64(2199023255552);
        QTest::newRow("rounds half up") << "1.5 b" << true << qint64(2);
        QTest::newRow("no unit") << "100" << false << qint64(0);
        QTest::newRow("negative") << "-1 MB" << false << qint64(0);
        QTest::newRow("unknown unit") << "1 PB" << false << qint64(0);
        // 9000000 * 2^40 is about 9.9e18, above the qint64 limit of about 9.22e18, so it is
        // refused rather than wrapped.
        QTest::newRow("too big") << "9000000 TB" << false << qint64(0);
        // Four hundred digits exceed even the range of a double (about 1.8e308), so this covers an
        // overflow while the number itself is read.
        QTest::newRow("huge digits") << (QString(400, QLatin1Char('9')) + "B") << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("two numbers") << "1 2 MB" << false << qint64(0);
    }
    void sizeTextToBytes()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, bytes);
        // Starting from the opposite of the expected value proves that the helper writes the flag
        // in both outcomes.
        bool success = !ok;
        // The leading "::" is needed because this slot has the same name as the free function and
        // would hide it.
        QCOMPARE(::sizeTextToBytes(text, &success), bytes);
        QCOMPARE(success, ok);
    }

    void totalSize()
    {
        // The default locale is set for the whole process and stays set for the tests that follow.
        // The expected text uses the system locale, so the two differ on a machine that isn't set
        // to US English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // 4 * 3670016 = 14680064 bytes, exactly 14 MiB; dropping the "i" turns the IEC unit into
        // the "MB" the app shows.
        const QString expected = QLocale::system().formattedDataSize(4 * 3670016, 2, QLocale::DataSizeIecFormat)
                                     .remove(QLatin1Char('i'));
        QCOMPARE(formatTotalSize(QStringLiteral("3.5 MB"), 4), expected);
        QVERIFY(!expected.contains(QLatin1Char('i')));
        // The literal text is compared only where the decimal sign and unit names are known; other
        // system languages may write them differently.
        const QLocale::Language language = QLocale::system().language();
        if (language == QLocale::C || language == QLocale::English)
            QCOMPARE(expected, QStringLiteral("14.00 MB"));
        // A count of zero is valid and yields a formatted zero, while unreadable text, a negative
        // count or an overflow yields an empty string.
        QCOMPARE(formatTotalSize(QStringLiteral("3.5 MB"), 0),
                 QLocale::system().formattedDataSize(0, 2, QLocale::DataSizeIecFormat).remove(QLatin1Char('i')));
        QCOMPARE(formatTotalSize(QStringLiteral("junk"), 4), QString());
        // One item of about 4.4e18 bytes still fits into a qint64; only four of them, about
        // 1.76e19, do not, so the multiplication needs its own check.
        QCOMPARE(formatTotalSize(QStringLiteral("4000000 TB"), 4), QString()); // the product would overflow
        QCOMPARE(formatTotalSize(QStringLiteral("1 MB"), -4), QString());
    }

    void colours()
    {
        QCOMPARE(parseRgba(QStringLiteral("rgba(28, 141, 252, 1)")), QColor(28, 141, 252, 255));
        // The colour is found inside longer text, and alpha is a fraction scaled to 255 and cut,
        // not rounded: 0.5 * 255 = 127.5 becomes 127.
        QCOMPARE(parseRgba(QStringLiteral("border: rgba(0,0,0,.5);")), QColor(0, 0, 0, 127));
        // Values out of range make the whole colour invalid instead of being clamped.
        QVERIFY(!parseRgba(QStringLiteral("rgba(0,0,0,50)")).isValid());
        QVERIFY(!parseRgba(QStringLiteral("rgba(300,0,0,1)")).isValid());
        QVERIFY(!parseRgba(QStringLiteral("rgba(99999999999,0,0,1)")).isValid());
        QVERIFY(!parseRgba(QString()).isValid());

        int r = -1, g = -1, b = -1, a = -1;
        // This variant hands alpha back as a whole number without scaling: 1 stays 1, not 255, and
        // 0.5 below becomes 0.
        parseRgbaStrict(QStringLiteral("rgba(28, 141, 252, 1)"), r, g, b, a);
        QCOMPARE(QList<int>({ r, g, b, a }), QList<int>({ 28, 141, 252, 1 }));
        parseRgbaStrict(QStringLiteral("rgba(1,2,3,0.5)"), r, g, b, a);
        QCOMPARE(a, 0);
        // The expected message must be announced before the call that prints it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtDebugMsg, "Invalid input string!");
        parseRgbaStrict(QStringLiteral("rgb(1,2,3)"), r, g, b, a);
        // Text that doesn't match sets all four outputs to 0, overwriting the values left by the
        // call before.
        QCOMPARE(QList<int>({ r, g, b, a }), QList<int>({ 0, 0, 0, 0 }));

        QCOMPARE(hexToRgbaText(QStringLiteral("#1c8dfc"), 0.5), QStringLiteral("rgba(28, 141, 252, 0.5)"));
        QCOMPARE(hexToRgbaText(QStringLiteral("#zz00ff"), 1), QStringLiteral("rgba(0, 0, 255, 1)"));
        QCOMPARE(hexToRgbaText(QStringLiteral("#0000zz"), 1), QString());
        QCOMPARE(hexToRgbaText(QStringLiteral("1c8dfc"), 1), QString());
        QCOMPARE(hexToRgbaText(QStringLiteral("#1c8dfc0"), 1), QString());
    }

    void roundedCorners()
    {
        QPixmap source(40, 30);
        source.fill(Qt::red);
        // With a radius of 10 the corner's circle is centred at (10, 10); pixel (0, 0) is about 14
        // away, so it must be fully transparent, while the centre keeps its colour.
        const QImage rounded = roundedPixmap(source, 10).toImage();
        QCOMPARE(rounded.size(), QSize(40, 30));
        QCOMPARE(qAlpha(rounded.pixel(0, 0)), 0);
        QCOMPARE(rounded.pixelColor(20, 15), QColor(Qt::red));
        QVERIFY(roundedPixmap(QPixmap(), 10).isNull());
    }

    void kinds()
    {
        QVERIFY(isChannelKind(QStringLiteral("yt_channel_shorts")));
        QVERIFY(!isChannelKind(QStringLiteral("Channel")));
        QVERIFY(isTiktokAccountKind(QStringLiteral("tiktok_account_liked")));
        // A trailing blank is enough to miss, so kinds are compared without trimming.
        QVERIFY(!isTiktokAccountKind(QStringLiteral("tiktok_account ")));
        // Which numbers count as standard depends on the first argument: 1080 passes with 2 and
        // fails with 0.
        QVERIFY(isStandardQuality(2, 1080));
        QVERIFY(!isStandardQuality(2, 320));
        QVERIFY(isStandardQuality(1, 196));
        QVERIFY(!isStandardQuality(0, 1080));
    }

    void metrics()
    {
        const QFont font;
        const QString text = QStringLiteral("A rather long title of a downloaded song %1");
        const int full = textWidth(text, font);
        QCOMPARE(full, QFontMetrics(font).horizontalAdvance(text));
        // Half the full width forces a cut. The ellipsis (U+2026) counts towards the limit, hence
        // the width check on the finished text.
        const QString right = elideTextRight(text, font, full / 2);
        QVERIFY(right.endsWith(QChar(0x2026)));
        QVERIFY(right.startsWith(QLatin1String("A rather")));
        QVERIFY(textWidth(right, font) <= full / 2);
        const QString middle = elideTextMiddle(text, font, full / 2);
        QVERIFY(middle.contains(QChar(0x2026)));
        QVERIFY(middle.endsWith(QLatin1String("%1")));
        // The limit is inclusive: text exactly as wide as the space is left whole.
        QCOMPARE(elideTextRight(text, font, full), text);
        QCOMPARE(elideTextRight(QString(), font, 10), QString());
    }

    void wrapping()
    {
        const QFont font;
        const QString text = QStringLiteral("one two three four five six seven eight nine ten");
        // The width is taken from two of the words, so each single word fits on a line and the
        // text still needs several lines.
        const int width = textWidth(QStringLiteral("three four "), font);
        const QString wrapped = wrapTextToWidth(text, font, width);
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 2);
        // Each break takes the place of exactly one blank, so joining the lines with blanks
        // restores the text without loss or doubling.
        QCOMPARE(lines.join(QLatin1Char(' ')), text);
        for (const QString &line : lines) {
            QVERIFY(!line.endsWith(QLatin1Char(' ')));
            QVERIFY(textWidth(line, font) <= width);
        }
        QCOMPARE(wrapTextToWidth(QString(), font, 100), QString());
    }

    // Both columns are offsets from the measured text width, as that depends on the font. Padding
    // is added only when the text is wider than the minimum: 6 on each side makes 12.
    void fitWidget_data()
    {
        QTest::addColumn<int>("extraMinimum");
        QTest::addColumn<int>("expectedExtra");
        QTest::newRow("text wider: padding on both sides") << -10 << 12;
        QTest::newRow("equal: minimum, no padding") << 0 << 0;
        QTest::newRow("minimum wider") << 25 << 25;
    }
    void fitWidget()
    {
        QFETCH(int, extraMinimum);
        QFETCH(int, expectedExtra);
        QLabel label;
        const QString text = QStringLiteral("Sign in");
        const int width = textWidth(text, label.font());
        fitWidgetToText(text, width + extraMinimum, &label, 6);
        // Equal minimum and maximum widths mean the widget is fixed at that width, not merely kept
        // from shrinking.
        QCOMPARE(label.minimumWidth(), width + expectedExtra);
        QCOMPARE(label.maximumWidth(), width + expectedExtra);
        // A null widget must be accepted and ignored; the check is that the call returns.
        fitWidgetToText(text, 10, nullptr, 6);
    }
};

// The generated main creates the application object that QFont, QPixmap and QLabel need. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
