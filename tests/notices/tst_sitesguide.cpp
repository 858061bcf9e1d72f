// The supported-sites guide against the real update controller and engine: update prompts are held back while a
// guide exists and come back however it ends; the shrinking close; its picture.

#include "modalanswer.h"
#include "updatefixture.h"

#include "app/productconfig.h"
#include "dialogs/howtodownloadforsites10.h"
#include "update/upgrade.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowhook.h"
#include "patience.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An upper limit for an offer that should come. A check that is held back uses it up in full, so
// each expected silence costs three seconds.
constexpr int kOfferWaitMs = 3000;

// Counts the last part up as a number and not as text: "1.2.9" becomes "1.2.10".
QString newerThanRunning()
{
    QStringList parts = Upgrade::instance()->appVersion().split(QLatin1Char('.'));
    parts.last() = QString::number(parts.last().toInt() + 1);
    return parts.join(QLatin1Char('.'));
}

} // namespace

// Each test creates guides over one shared main window and probes the update controller with
// checkOffersTheUpdate(). Silence means that prompts are held back, an offer that they are free
// again.
class TestSitesGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        useProgramTextSize();
        // The controller gets a pointer to a member of this class, so the view lasts through all
        // the tests and the controller must not delete it.
        Upgrade::instance()->setViewFactory([this]() -> CheckUpdateView * { return &m_view; });
        // As the main window sets it.
        HowToDownloadForSites10::setPromptHold([](bool hold) { Upgrade::instance()->setSuppressed(hold); });
        m_fixture.serveManifest(QJsonObject { { "version", newerThanRunning() } });
        m_main.setGeometry(40, 40, 1064, 700);
        m_main.show();
        g_mainWindow = &m_main;
    }

    void cleanup()
    {
        // Lifts a hold that a failed test may have left behind, which would silence the checks of
        // the next one.
        Upgrade::instance()->setSuppressed(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void promptsComeBackHoweverTheGuideEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Got it") << "howtodownloadforsites_gotitBtn";
        QTest::newRow("cross") << "closeBtn";
        QTest::newRow("Escape before the animation") << "escape";
    }

    void promptsComeBackHoweverTheGuideEnds()
    {
        QFETCH(QString, how);
        QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(&m_main);
        guide->show();
        QVERIFY(!checkOffersTheUpdate());
        if (how == QLatin1String("escape"))
            QTest::keyClick(guide, Qt::Key_Escape);
        else
            guide->findChild<QPushButton *>(how)->click();
        // Waits until the guide is really deleted, not merely hidden, and only then expects offers
        // again.
        QTRY_VERIFY(!guide);
        QVERIFY(checkOffersTheUpdate());
    }

    void eitherOfTwoGuidesReleases()
    {
        auto *first = new HowToDownloadForSites10(&m_main);
        QPointer<HowToDownloadForSites10> second = new HowToDownloadForSites10(&m_main);
        QVERIFY(!checkOffersTheUpdate());
        // The hold is not counted: the first guide to go releases it, although the second still
        // exists.
        delete first;
        QVERIFY(checkOffersTheUpdate());
        delete second;
    }

    void shrinksIntoTheHelpButton()
    {
        QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(&m_main);
        // The guide lies exactly over the content frame, so the frame's offset is added to the
        // window's screen position.
        QCOMPARE(guide->pos(), m_main.pos() + m_main.contentFrame()->pos());
        QCOMPARE(guide->size(), m_main.contentFrame()->size());
        guide->setStep2Text(QStringLiteral("Play the music or video you want to download."));
        guide->show();
        QTest::qWait(50);
        const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
        QDir().mkpath(folder);
        QVERIFY(guide->grab().save(folder + QStringLiteral("/notices_sites_guide.png")));
        auto *panel = child<QWidget>(guide, "background");
        QCOMPARE(panel->size(), QSize(978, 544));
        // Gives the closing animation a target of 20 by 20 pixels at the guide's own top left
        // corner.
        guide->setAnchorRect(QRect(guide->mapToGlobal(QPoint(0, 0)), QSize(20, 20)));
        guide->onGotItClicked();
        auto *picture = child<QLabel>(guide, "closingPicture");
        QVERIFY(picture->isVisible() && !panel->isVisible());
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(picture->size(), QSize(978, 544));
        // The animation steps are called by hand. No event loop runs between them, so the guide's
        // own timer cannot add a step and the sizes stay predictable.
        guide->onTimeout();
        // The first step makes the picture narrower but taller, 544 to 575; the second reduces
        // both sides.
        QCOMPARE(picture->size(), QSize(815, 575));
        guide->onTimeout();
        QCOMPARE(picture->size(), QSize(680, 479));
        // From here the event loop runs again, and the guide has to finish the animation and
        // delete itself.
        QTRY_VERIFY_WITH_TIMEOUT(!guide, kPatienceMs);
    }

private:
    // A silent check against a newer manifest: true when it reached the offer.
    bool checkOffersTheUpdate()
    {
        // wait() notices only signals sent after it begins, so the offer has to arrive through the
        // event loop and not from within checkUpdate() itself.
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        return need.wait(kOfferWaitMs);
    }

    UpdateFixture m_fixture;
    RecordingView m_view;
    BaseDialog m_main;
};

QTEST_MAIN(TestSitesGuide)
#include "tst_sitesguide.moc"
