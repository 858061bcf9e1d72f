/*
 * Checks the audio and subtitle language tables and the choice of a default subtitle language. The
 * two tables are compared row by row, then sample rows, the special row 0 and failed lookups are
 * pinned to exact values. The locale tests set Qt's default locale and read the result through
 * systemSubtitleLanguage(). That locale is shared by the whole process, so it is put back to C
 * after each test.
 */
#include "app/languagetable.h"

#include <QLoggingCategory>
#include <QSet>
#include <QtTest>

class TestLanguageTables : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Both tables must stay aligned, so that a row number means the same language in either one.
    // Rows 0 and 150 are left out because their texts differ on purpose; rows() and rowZero()
    // cover them.
    void shape()
    {
        const QStringList audio = audioLanguageTable.displayNames();
        const QStringList subtitles = subtitleLanguageTable.displayNames();
        QCOMPARE(audio.size(), 185);
        QCOMPARE(subtitles.size(), 185);
        for (int row = 0; row < 185; ++row) {
            if (row == 0 || row == 150)
                continue;
            QCOMPARE(audio.at(row), subtitles.at(row));
            QCOMPARE(audioLanguageTable.codeOfRow(row), subtitleLanguageTable.codeOfRow(row));
            QCOMPARE(subtitleLanguageTable.codeOfRow(row).size(), 2);
        }
        // A set drops duplicates, so 185 entries from 185 rows prove the codes unique. Without
        // that, rowOfCode() could not lead back to the row a code came from.
        QSet<QString> codes;
        for (int row = 0; row < 185; ++row)
            codes << subtitleLanguageTable.codeOfRow(row);
        QCOMPARE(codes.size(), 185);
    }

    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("audioName");
        QTest::addColumn<QString>("subtitleName");
        QTest::addColumn<QString>("code");
        // An empty code tells rows() to skip the code checks, since row 0 has a different code in
        // each table; rowZero() checks those.
        QTest::newRow("0") << 0 << "Original Audio" << "None" << "";
        QTest::newRow("1") << 1 << "English" << "English" << "en";
        QTest::newRow("64") << 64 << "Hungarian" << "Hungarian" << "hu";
        QTest::newRow("92") << 92 << "Luxembourgish, Letzeburgesch" << "Luxembourgish, Letzeburgesch" << "lb";
        QTest::newRow("93") << 93 << "Ganda" << "Ganda" << "lg";
        QTest::newRow("150") << 150 << "Spanish" << "Spanish, Castilian" << "es";
        QTest::newRow("164") << 164 << "Tonga (Tonga Islands)" << "Tonga (Tonga Islands)" << "to";
        QTest::newRow("184") << 184 << "Zulu" << "Zulu" << "zu";
    }
    void rows()
    {
        QFETCH(int, row);
        QFETCH(QString, audioName);
        QFETCH(QString, subtitleName);
        QFETCH(QString, code);
        QCOMPARE(audioLanguageTable.displayNames().at(row), audioName);
        QCOMPARE(subtitleLanguageTable.displayNames().at(row), subtitleName);
        // The two directions are split between the tables: for row 150, audio must turn 150 into
        // "es" and subtitles must turn "es" back into 150.
        if (!code.isEmpty()) {
            QCOMPARE(audioLanguageTable.codeOfRow(row), code);
            QCOMPARE(subtitleLanguageTable.rowOfCode(code), row);
        }
    }

    // Row 0 is not a language. Its audio code is the display text itself, while its subtitle code
    // is lowercase "none" beside the display name "None".
    void rowZero()
    {
        QCOMPARE(audioLanguageTable.codeOfRow(0), QStringLiteral("Original Audio"));
        QCOMPARE(audioLanguageTable.rowOfCode(QStringLiteral("Original Audio")), 0);
        QCOMPARE(audioLanguageTable.displayNameOfCode(QStringLiteral("Original Audio")), QStringLiteral("Original Audio"));
        QCOMPARE(subtitleLanguageTable.codeOfRow(0), QStringLiteral("none"));
        QCOMPARE(subtitleLanguageTable.rowOfCode(QStringLiteral("none")), 0);
    }

    // Rows run from 0 to 184, so -1 and 185 are the nearest misses on either side. A failed lookup
    // gives an empty string or -1, and codes match by exact case: "EN" is not found although "en"
    // is row 1.
    void lookupsOutsideTheTable()
    {
        QCOMPARE(audioLanguageTable.codeOfRow(-1), QString());
        QCOMPARE(audioLanguageTable.codeOfRow(185), QString());
        QCOMPARE(audioLanguageTable.rowOfCode(QStringLiteral("xx")), -1);
        QCOMPARE(audioLanguageTable.rowOfCode(QStringLiteral("EN")), -1);
        QCOMPARE(audioLanguageTable.rowOfCode(QString()), -1);
        QCOMPARE(audioLanguageTable.displayNameOfCode(QStringLiteral("xx")), QString());
        QCOMPARE(audioLanguageTable.displayNameOfCode(QStringLiteral("es")), QStringLiteral("Spanish"));
        QCOMPARE(subtitleLanguageTable.displayNameOfCode(QStringLiteral("es")), QStringLiteral("Spanish, Castilian"));
    }

    void localeDefault_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << int(QLocale::German) << "de";
        QTest::newRow("Japanese") << int(QLocale::Japanese) << "ja";
        QTest::newRow("Spanish") << int(QLocale::Spanish) << "es";
        QTest::newRow("Chinese") << int(QLocale::Chinese) << "zh";
        QTest::newRow("Zulu") << int(QLocale::Zulu) << "zu";
        // Being in the table is not enough: Hungarian is row 64 with code "hu", yet the locale
        // rule falls back to "en".
        QTest::newRow("Hungarian has no number") << int(QLocale::Hungarian) << "en";
        QTest::newRow("Belarusian has no number") << int(QLocale::Belarusian) << "en";
        QTest::newRow("outside the table") << int(QLocale::Cherokee) << "en";
        QTest::newRow("C") << int(QLocale::C) << "en";
    }
    void localeDefault()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        QCOMPARE(systemSubtitleLanguage(), code);
    }

    // A numbered row that the locale rule picks is a row of the locale's own language.
    void numbersMatchTheLocaleLanguages()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        int matched = 0;
        // Starts at 1 because row 0 holds "none", which names no language.
        for (int row = 1; row < LanguageTable::rowCount; ++row) {
            const QLocale::Language language = QLocale(subtitleLanguageTable.codeOfRow(row)).language();
            // QLocale turns a code it doesn't know into the C locale, which leaves nothing to
            // compare.
            if (language == QLocale::C)
                continue;
            QLocale::setDefault(QLocale(language));
            const QString found = systemSubtitleLanguage();
            // For a language other than English, "en" is the fallback and not a match, so it is
            // neither compared nor counted.
            if (found == QLatin1String("en") && language != QLocale::English)
                continue;
            QCOMPARE(QLocale(found).language(), language);
            ++matched;
        }
        QLoggingCategory::setFilterRules(QString());
        // Guards against an empty pass: if the skips above swallowed nearly all rows, the loop
        // would succeed without having compared much.
        QVERIFY(matched > 100);
    }
};

QTEST_GUILESS_MAIN(TestLanguageTables)
#include "tst_languagetables.moc"
