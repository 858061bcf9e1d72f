// Interface languages: loading each translation, re-translating registered widgets in order, the user's switch
// that saves ".lan" and tells the web pages, and key presses passing untouched outside a debug installation.

#include "app/hivetranslatormanage.h"
#include "app/languagefonts.h"
#include "app/languagenotify.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "data/storagepath.h"
#include "program/fontloader.h"
#include "program/globalapplication.h"
#include "shell/languageswitch.h"

#include "bridgescriptlog.h"
#include "testhome.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {

// Switches the process-wide translator manager between languages and checks the translated text,
// the callbacks to registered widgets, and what a user's switch saves and sends to the web pages.
// TranslatedLabel appends its name to the shared log at every callback, construction included, so
// tests clear the log once their labels exist. The manager keeps its language from one test to the
// next, so a test that depends on a starting language sets it first. initTestCase() must run
// before the others, as it loads the product configuration and creates the bridge.
const char kProbeText[] = "PARTIAL FILE";

// Looks the text up by context and source string, which must both match the translation files
// exactly. With no match Qt returns the source itself, and that is what the tests take for
// English.
QString translatedProbe()
{
    return QCoreApplication::translate("NetworkErrorCode", kProbeText);
}

} // namespace

// A widget with one translated text, as every page of the interface has.
class TranslatedLabel final : public QLabel, public LanguageNotify
{
public:
    // Sets the first text by calling the handler directly, which also logs the name once. The log
    // is not owned: it may be null, and otherwise must outlive the label.
    TranslatedLabel(const QString &name, QStringList *log)
        : m_name(name)
        , m_log(log)
    {
        onLanguageChanged();
    }

    void onLanguageChanged() override
    {
        setText(translatedProbe());
        if (m_log)
            m_log->append(m_name);
    }

private:
    QString m_name;
    QStringList *m_log;
};

// Records the keys that reach it, leaving out the modifier keys pressed along.
class KeyRecorder final : public QWidget
{
public:
    QList<int> keys;

protected:
    // Does not pass the event to the base class, so the key counts as handled here.
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys << key;
    }
};

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        CefBridge::createInstance();
        // Checked before any switch, so this is the state at program start: an empty code, not
        // "en".
        QCOMPARE(HiveTranslatorManage::instance()->language(), QString());
        // The order matters as well as the content, because nextLanguage() and previousLanguage()
        // step through this list.
        QCOMPARE(HiveTranslatorManage::instance()->languages(),
                 (QStringList { "en", "it", "de", "fr", "pt", "pl", "sv", "es", "nl", "ja", "ko", "zh-cn", "zh-tw" }));
    }

    void init() { m_log.clear(); }

    void everyLanguageTranslates_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en"
                            << "PARTIAL FILE";
        QTest::newRow("it") << "it"
                            << "FILE PARZIALE";
        QTest::newRow("de") << "de"
                            << "UNVOLLSTÄNDIGE DATEI";
        QTest::newRow("fr") << "fr"
                            << "FICHIER PARTIEL";
        QTest::newRow("pt") << "pt"
                            << "ARQUIVO PARCIAL";
        QTest::newRow("pl") << "pl"
                            << "NIEPEŁNY PLIK";
        QTest::newRow("sv") << "sv"
                            << "OFULLSTÄNDIG FIL";
        QTest::newRow("es") << "es"
                            << "ARCHIVO PARCIAL";
        QTest::newRow("nl") << "nl"
                            << "ONVOLLEDIG BESTAND";
        QTest::newRow("ja") << "ja"
                            << "ファイルが不完全です";
    }
    void everyLanguageTranslates()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        TranslatedLabel label(QStringLiteral("label"), &m_log);
        // Drops the entry made by the constructor, so the single name expected below proves
        // exactly one callback per switch.
        m_log.clear();
        HiveTranslatorManage::instance()->setLanguage(code);
        QCOMPARE(HiveTranslatorManage::instance()->language(), code);
        QCOMPARE(m_log, QStringList { "label" });
        QCOMPARE(label.text(), expected);
    }

    // Starts from German so that the return to English is visible. The manager then reports the
    // empty code it was given, not "en", and still calls the observers.
    void emptyCodeGivesEnglish()
    {
        HiveTranslatorManage *manager = HiveTranslatorManage::instance();
        manager->setLanguage(QStringLiteral("de"));
        TranslatedLabel label(QStringLiteral("label"), &m_log);
        m_log.clear();
        manager->setLanguage(QString());
        QCOMPARE(label.text(), QStringLiteral("PARTIAL FILE"));
        QCOMPARE(manager->language(), QString());
        QCOMPARE(m_log, QStringList { "label" });
    }

    // An unknown code is ignored as a whole: language, text and observers all stay as they were
    // under French.
    void languageWithoutTranslationChangesNothing()
    {
        HiveTranslatorManage *manager = HiveTranslatorManage::instance();
        manager->setLanguage(QStringLiteral("fr"));
        TranslatedLabel label(QStringLiteral("label"), &m_log);
        m_log.clear();
        manager->setLanguage(QStringLiteral("xx"));
        QCOMPARE(manager->language(), QStringLiteral("fr"));
        QVERIFY(m_log.isEmpty());
        QCOMPARE(label.text(), QStringLiteral("FICHIER PARTIEL"));
    }

    void observersInConstructionOrderAndNeverOnceDestroyed()
    {
        TranslatedLabel first(QStringLiteral("first"), &m_log);
        auto second = std::make_unique<TranslatedLabel>(QStringLiteral("second"), &m_log);
        TranslatedLabel third(QStringLiteral("third"), &m_log);
        m_log.clear();
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("sv"));
        QCOMPARE(m_log, (QStringList { "first", "second", "third" }));
        // Destroying a label must take it off the list of observers, or the next switch would call
        // a dead object. The remaining two keep their order.
        second.reset();
        m_log.clear();
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("nl"));
        QCOMPARE(m_log, (QStringList { "first", "third" }));
    }

    void neighboursWrapAround_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        QTest::newRow("last") << "zh-tw"
                              << "en"
                              << "zh-cn";
        QTest::newRow("first") << "en"
                               << "it"
                               << "zh-tw";
        QTest::newRow("middle") << "pt"
                                << "pl"
                                << "fr";
        // The empty code has no place in the list, so a step forward lands on the first language
        // and a step back on the last.
        QTest::newRow("empty code") << ""
                                    << "en"
                                    << "zh-tw";
    }
    void neighboursWrapAround()
    {
        QFETCH(QString, from);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        HiveTranslatorManage *manager = HiveTranslatorManage::instance();
        manager->setLanguage(from);
        QCOMPARE(manager->nextLanguage(), next);
        QCOMPARE(manager->language(), next);
        // nextLanguage() has already switched, so the start is set again before stepping back.
        manager->setLanguage(from);
        QCOMPARE(manager->previousLanguage(), previous);
        QCOMPARE(manager->language(), previous);
    }

    // Poppins has no CJK glyphs: Japanese, Korean and Chinese draw theirs with the language's Noto CJK face.
    void cjkLanguagesFallBackToTheirNotoFace()
    {
        // Without the installed face Qt would quietly draw with some other font. Checking first
        // makes the failure name the language whose font is absent.
        const QStringList installed = QFontDatabase().families();
        for (const char *code : { "ja", "ko", "zh-cn", "zh-tw" })
            QVERIFY2(installed.contains(cjkFallbackFamily(QLatin1String(code))), code);

        loadApplicationFonts();
        HiveTranslatorManage *manager = HiveTranslatorManage::instance();
        manager->setLanguage(QStringLiteral("ja"));
        // Mixes Latin letters with one Han character, so the text needs more than one face. The
        // layout is built after the switch so that it resolves fonts with the Japanese
        // substitution in force.
        QTextLayout layout(QStringLiteral("Ab \u76f4"), QFont(QStringLiteral("Poppins")));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        // Glyph runs carry the face actually used for drawing, whereas QFont::family() would only
        // repeat the one requested.
        for (const QGlyphRun &run : layout.glyphRuns())
            faces << run.rawFont().familyName().toLower();
        QVERIFY2(faces.contains(QStringLiteral("noto sans cjk jp")), qPrintable(faces.join(QLatin1Char('|'))));

        // Leaving a CJK language must clear the substitutes of both interface fonts, or German
        // text would keep the fallback.
        manager->setLanguage(QStringLiteral("de"));
        QVERIFY(QFont::substitutes(QStringLiteral("Poppins")).isEmpty());
        QVERIFY(QFont::substitutes(QStringLiteral("Open Sans")).isEmpty());
    }

    void removedTranslatorGivesEnglishUntilTheNextSwitch()
    {
        HiveTranslatorManage *manager = HiveTranslatorManage::instance();
        manager->setLanguage(QStringLiteral("de"));
        QCOMPARE(translatedProbe(), QStringLiteral("UNVOLLSTÄNDIGE DATEI"));
        manager->removeTranslator();
        // The second call finds nothing to remove and must do no harm.
        manager->removeTranslator();
        QCOMPARE(translatedProbe(), QStringLiteral("PARTIAL FILE"));
        manager->setLanguage(QStringLiteral("pl"));
        QCOMPARE(translatedProbe(), QStringLiteral("NIEPEŁNY PLIK"));
    }

    void userSwitchSavesAndTellsThePages_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("pages");
        QTest::newRow("japanese") << "ja"
                                  << "ファイルが不完全です" << QByteArray("ja") << "ja";
        // English is saved as an empty file, just like an empty choice, yet the pages are told
        // "en" in both cases.
        QTest::newRow("english") << "en"
                                 << "PARTIAL FILE" << QByteArray() << "en";
        QTest::newRow("empty choice") << ""
                                      << "PARTIAL FILE" << QByteArray() << "en";
    }
    void userSwitchSavesAndTellsThePages()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        QFETCH(QByteArray, file);
        QFETCH(QString, pages);
        // Italian differs from every row's choice, so the label has to change each time.
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("it"));
        TranslatedLabel label(QStringLiteral("label"), &m_log);
        // Must exist before the switch to catch its script. One entry is expected, for example
        // window.languageChange ("ja"); sent to all views.
        const BridgeScriptLog log(CefBridge::instance());

        switchUiLanguage(chosen);
        QCOMPARE(label.text(), text);
        QFile lan(StoragePath::storageFolder() + QStringLiteral(".lan"));
        QVERIFY(lan.open(QIODevice::ReadOnly));
        QCOMPARE(lan.readAll(), file);
        QCOMPARE(StoragePath::instance()->uiLanguage(), QString::fromLatin1(file));
        QCOMPARE(CefBridge::instance()->language(), pages);
        QCOMPARE(log.scripts(),
                 (QList<QPair<int, QString>> {
                     { CefBridge::allViews, QStringLiteral("window.languageChange (\"%1\");").arg(pages) } }));
    }

    void languageKeysPassWithoutDebugFolder()
    {
        QVERIFY(!GlobalApplication::isDebugMode());
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        KeyRecorder widget;
        QTest::keyClick(&widget, Qt::Key_F9);
        QTest::keyClick(&widget, Qt::Key_F10);
        // keyClick() also sends a press of Control itself, which KeyRecorder leaves out, so only
        // Key_1 is expected.
        QTest::keyClick(&widget, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(widget.keys, (QList<int> { Qt::Key_F9, Qt::Key_F10, Qt::Key_1 }));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("en"));
    }

private:
    std::unique_ptr<TestHome> m_home;
    QStringList m_log;
};

// QTEST_MAIN would create a plain QApplication; with GlobalApplication, the key presses pass
// through the program's own application class. It is declared first, so it outlives the test
// object and its home.
int main(int argc, char **argv)
{
    GlobalApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
