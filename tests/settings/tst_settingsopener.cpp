// The main area's way into the settings dialog, with the real services: on General, 24 px above the main area's
// centre, for every signal that asks for it, and nothing left behind after many openings.

#include "data/pages.h"
#include "engine/datamanage.h"
#include "settings/settingdialog.h"
#include "shell/mainmidwidget.h"
#include "shellfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What the dialog looked like while it was open. The defaults stay when no dialog was found, and
// the generalChecked test then fails.
struct Seen
{
    bool generalChecked = false;
    QString page;
    QPoint position;
    QSize size;
};

// Looks at the dialog once its modal run has begun, then closes it with its close button.
void closeWhenShown(Seen *seen)
{
    // Must be queued before the call that opens the dialog, since that call returns only after the
    // dialog closes. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<SettingDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            // Everything is read before the click on closeBtn, because the dialog may be gone once
            // the opening call returns.
            seen->generalChecked = dialog->findChild<QPushButton *>("settingsNavGeneralBtn")->isChecked();
            seen->page = dialog->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName();
            seen->position = dialog->pos();
            seen->size = dialog->size();
            dialog->findChild<QPushButton *>("closeBtn")->click();
        }
    });
}

// Counts hidden dialogs and those with a parent too, as allWidgets() lists every living widget.
// Each match adds 1.
int settingsObjects()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<SettingDialog *>(widget) != nullptr;
    return count;
}

} // namespace

class TestSettingsOpener : public QObject
{
    Q_OBJECT

private:
    ShellFixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host as its child, so it is never deleted on its own.
    MainMidWidget *m_area = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_host = std::make_unique<QWidget>();
        m_area = new MainMidWidget(m_host.get());
        m_host->resize(1000, 700);
        m_area->resize(1000, 700);
        m_host->show();
    }

    void cleanupTestCase()
    {
        // Takes the main area down here, while the fixture and the application still exist.
        m_host.reset();
    }

    void opensOnGeneralAboveTheCentre_data()
    {
        QTest::addColumn<int>("opener");
        QTest::newRow("main area") << 0;
        QTest::newRow("page hub") << 1;
        QTest::newRow("download manager") << 2;
    }

    // All three ways in must end in the same place. The last one emits DataManage's signal by
    // name, with no need for a public method that raises it.
    void opensOnGeneralAboveTheCentre()
    {
        QFETCH(int, opener);
        Seen seen;
        closeWhenShown(&seen);
        if (opener == 0)
            m_area->onSettingPageShow();
        else if (opener == 1)
            Pages::instance()->showSettingPage();
        else
            QMetaObject::invokeMethod(DataManage::instance(), "sShowSettingPage");
        QVERIFY(seen.generalChecked);
        QCOMPARE(seen.page, QStringLiteral("stackGeneralPage"));
        // With an area of 1000 by 700 and a dialog of 660 by 490, x is 500 - 330 = 170 and y is
        // 350 - 245 - 24 = 81, then mapped to the screen.
        const QPoint expected = m_area->mapToGlobal(
            QPoint(m_area->width() / 2 - seen.size.width() / 2, m_area->height() / 2 - seen.size.height() / 2 - 24));
        QCOMPARE(seen.position, expected);
        QCOMPARE(settingsObjects(), 0);
    }

    void manyOpeningsLeaveNothingBehind()
    {
        // Taken before the first opening, so even one widget left per round would show as 50 too
        // many.
        const int widgetsBefore = QApplication::allWidgets().size();
        for (int i = 0; i < 50; ++i) {
            Seen seen;
            closeWhenShown(&seen);
            m_area->onSettingPageShow();
            QVERIFY(seen.generalChecked);
        }
        // Objects released with deleteLater() wait for the event loop, which does not run here.
        // They are deleted now, before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(settingsObjects(), 0);
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    }
};

QTEST_MAIN(TestSettingsOpener)
#include "tst_settingsopener.moc"
