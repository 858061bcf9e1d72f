// A debug installation (a "debug" folder next to the program): F9, F10 and Ctrl+1 switch the interface
// language before any widget sees them, the web pages follow, and nothing is saved.

#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "data/storagepath.h"
#include "program/globalapplication.h"

#include "bridgescriptlog.h"
#include "testhome.h"

#include <QKeyEvent>
#include <QtTest>

#include <memory>

// Records the keys that reach it, leaving out the modifier keys pressed along.
class KeyRecorder final : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // QTest::keyClick with a modifier also presses the modifier key itself, so Ctrl+2 arrives
        // as Control and then 2. Without this filter a row such as Shift+F9 would leave Key_Shift
        // in keys and fail the check that nothing got through.
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys << key;
    }
};

class TestDebugLanguageKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        CefBridge::createInstance();
        // The key handling under test depends on this mode. A failure in initTestCase() makes Qt
        // Test skip the test functions, so they don't fail one by one for a wrong setup.
        QVERIFY(GlobalApplication::isDebugMode());
    }

    void languageKeys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // F9 steps back and F10 steps forward through a ring that starts en, it, de and ends with
        // zh-tw, so F9 on en wraps to zh-tw and F10 on zh-tw wraps to en. Extra modifiers don't
        // matter, and Ctrl+1 goes straight to en.
        QTest::newRow("F9 from the first") << "en" << int(Qt::Key_F9) << int(Qt::NoModifier) << "zh-tw";
        QTest::newRow("F9 with a modifier") << "de" << int(Qt::Key_F9) << int(Qt::ShiftModifier) << "it";
        QTest::newRow("F10 from the last") << "zh-tw" << int(Qt::Key_F10) << int(Qt::NoModifier) << "en";
        QTest::newRow("F10") << "en" << int(Qt::Key_F10) << int(Qt::AltModifier) << "it";
        QTest::newRow("Ctrl+1") << "de" << int(Qt::Key_1) << int(Qt::ControlModifier) << "en";
        QTest::newRow("Ctrl+Alt+1") << "ja" << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::AltModifier) << "en";
    }
    void languageKeys()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        // The starting language is set before the log exists, because the log must end up with
        // exactly one script, the one caused by the key.
        HiveTranslatorManage::instance()->setLanguage(from);
        const BridgeScriptLog log(CefBridge::instance());
        KeyRecorder widget;
        QTest::keyClick(&widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(widget.keys.isEmpty());
        QCOMPARE(HiveTranslatorManage::instance()->language(), expected);
        QCOMPARE(log.scripts(),
                 (QList<QPair<int, QString>> {
                     { CefBridge::allViews, QStringLiteral("window.languageChange (\"%1\");").arg(expected) } }));
        QVERIFY(!QFile::exists(StoragePath::storageFolder() + QStringLiteral(".lan")));
    }

    void otherKeysReachTheWidgets()
    {
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("fr"));
        KeyRecorder widget;
        // Near misses of the three shortcuts: 1 without Ctrl, the function key next to F9, and
        // Ctrl with another digit.
        QTest::keyClick(&widget, Qt::Key_1);
        QTest::keyClick(&widget, Qt::Key_F8);
        QTest::keyClick(&widget, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(widget.keys, (QList<int> { Qt::Key_1, Qt::Key_F8, Qt::Key_2 }));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("fr"));
    }

private:
    std::unique_ptr<TestHome> m_home;
};

int main(int argc, char **argv)
{
    // QTEST_MAIN would create a plain QApplication. Declared first, the application also outlives
    // the test object and the TestHome it owns.
    GlobalApplication app(argc, argv);
    TestDebugLanguageKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debuglanguagekeys.moc"
