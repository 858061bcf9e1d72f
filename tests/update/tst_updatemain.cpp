// The main window's side of the update: a check's offer is the forced one exactly when the manifest forces a
// supported update, one offer at a time, and the forced offer's "Yes" runs the main window's own quit.

#include "shellfixture.h"

#include "app/appinfo.h"
#include "data/database.h"
#include "engine/datamanage.h"
#include "shell/mainwindow.h"
#include "testhttpserver.h"
#include "update/upgrade.h"
#include "update/upgrade10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

int g_quits = 0;

template<typename T>
T *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestUpdateMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_server.isListening());
        qputenv("TUNEBROOK_WEB_ORIGIN", m_server.baseUrl().toUtf8());
        MainWindow::setQuitRoutine([] { ++g_quits; });
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        Database::instance()->setRunning(true);
        DataManage::instance()->setRunning(1);
    }

    void offerFollowsTheManifest_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("optional") << false;
        QTest::newRow("forced") << true;
    }

    void offerFollowsTheManifest()
    {
        QFETCH(bool, forced);
        serve(forced);
        bool optionalShown = false;
        bool forcedShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *offer = shownWindow<Upgrade10Dlg>()) {
                optionalShown = true;
                offer->close();
            }
            if (auto *offer = shownWindow<UpgradeForce10Dlg>()) {
                forcedShown = true;
                // Only a quit ends the forced offer; the test ends its loop from outside.
                offer->hide();
            }
        });
        poll.start(50);
        Upgrade::instance()->checkUpdate(false);
        QTRY_VERIFY_WITH_TIMEOUT(optionalShown || forcedShown, 8000);
        QCOMPARE(forcedShown, forced);
        QCOMPARE(optionalShown, !forced);
    }

    // "Yes" in the forced offer's quit question runs the main window's quit: intake stops, then the last step.
    void forcedYesQuitsThroughTheMainWindow()
    {
        const int before = g_quits;
        UpgradeForce10Dlg offer;
        offer.show();
        QTimer::singleShot(100, this, [] {
            if (auto *box = shownWindow<StdMessageBox>())
                box->accept();
        });
        offer.findChild<QPushButton *>("closeBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(g_quits, before + 1, MainWindow::kQuitWaitMs + 2000);
    }

private:
    void serve(bool forced)
    {
        QStringList parts = AppInfo::instance()->version().split('.');
        parts.last() = QString::number(parts.last().toInt() + 1);
        const QJsonObject manifest { { "version", parts.join('.') }, { "forceUpdate", forced } };
        m_server.route("/download-software/updates/upgrade-linux.json",
                       TestHttpServer::Response::json(QJsonDocument(manifest).toJson()));
    }

    ShellFixture m_fixture;
    TestHttpServer m_server;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestUpdateMain)
#include "tst_updatemain.moc"
