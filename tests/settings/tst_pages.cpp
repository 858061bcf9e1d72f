// The navigation hub: one object, and each request emits its own signal once with its arguments.

#include "data/pages.h"

#include <QtTest>

#include <functional>

namespace {

// One row of the table: the call to make, the signal it must raise and the argument list the spy
// should then hold.
struct Request
{
    // SIGNAL() puts a code digit in front of the signature. QSignalSpy needs that digit, and the
    // row names below skip it with + 1.
    const char *signal;
    std::function<void(Pages *)> raise;
    QVariantList arguments;
};

// The table is built on the first call and then shared, so an index stored by the data function
// still means the same row in the test.
const QVector<Request> &requests()
{
    // browseUrl has two rows, one with false and one with true, so a flag that was dropped or
    // fixed would fail one of them. These two rows also share one signal.
    static const QVector<Request> all {
        { SIGNAL(sBrowseFirstPage()), [](Pages *p) { p->browseFirstPage(); }, {} },
        { SIGNAL(sOpenFrameUrl(QString)),
          [](Pages *p) { p->openFrameUrl("https://a.example/f"); },
          { "https://a.example/f" } },
        { SIGNAL(sOpenFullWebviewUrl(QString)),
          [](Pages *p) { p->openFullWebviewUrl("https://a.example/w"); },
          { "https://a.example/w" } },
        { SIGNAL(sGotoHome()), [](Pages *p) { p->gotoHome(); }, {} },
        { SIGNAL(sGotoDownloaded()), [](Pages *p) { p->gotoDownloaded(); }, {} },
        { SIGNAL(sGotoHelp()), [](Pages *p) { p->gotoHelp(); }, {} },
        { SIGNAL(sOpenAboutDialog()), [](Pages *p) { p->openAboutDialog(); }, {} },
        { SIGNAL(sShowSettingPage()), [](Pages *p) { p->showSettingPage(); }, {} },
        { SIGNAL(sSearchPlaylistUrl(QString)),
          [](Pages *p) { p->searchPlaylistUrl("https://a.example/list"); },
          { "https://a.example/list" } },
        { SIGNAL(sBrowseUrl(QString, bool)),
          [](Pages *p) { p->browseUrl("https://a.example/", false); },
          { "https://a.example/", false } },
        { SIGNAL(sBrowseUrl(QString, bool)),
          [](Pages *p) { p->browseUrl("https://b.example/", true); },
          { "https://b.example/", true } },
    };
    return all;
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void oneObject()
    {
        Pages *pages = Pages::instance();
        QVERIFY(pages);
        QCOMPARE(Pages::instance(), pages);
        pages->gotoHome(); // nobody listens: nothing happens
    }

    void eachRequestEmitsItsSignalOnce_data()
    {
        QTest::addColumn<int>("index");
        // Only the index travels through the test data. It also starts the row name, which keeps
        // the two sBrowseUrl rows apart as 9 and 10.
        for (int i = 0; i < requests().size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(QLatin1String(requests().at(i).signal + 1))))
                << i;
    }
    void eachRequestEmitsItsSignalOnce()
    {
        QFETCH(int, index);
        const Request &request = requests().at(index);
        // Every row gets a spy before the call, so a request that also raised a foreign signal
        // would be noticed.
        QList<QSignalSpy *> spies;
        for (const Request &other : requests())
            spies << new QSignalSpy(Pages::instance(), other.signal);
        request.raise(Pages::instance());
        for (int i = 0; i < spies.size(); ++i) {
            // The text is compared, not the pointer, because two rows may name one signal. For row
            // 9, spies 9 and 10 both count 1 and both hold row 9's arguments.
            const bool sameSignal = qstrcmp(requests().at(i).signal, request.signal) == 0;
            QCOMPARE(spies.at(i)->count(), sameSignal ? 1 : 0);
            if (sameSignal)
                QCOMPARE(spies.at(i)->at(0), request.arguments);
        }
        qDeleteAll(spies);
    }

    void listenerConnectedTwiceHearsTwice()
    {
        int heard = 0;
        QObject context;
        connect(Pages::instance(), &Pages::sGotoHelp, &context, [&heard] { ++heard; });
        // Each connect() with a lambda makes its own connection, even to the same signal and
        // context. Both end when context is destroyed, which happens before heard goes.
        connect(Pages::instance(), &Pages::sGotoHelp, &context, [&heard] { ++heard; });
        Pages::instance()->gotoHelp();
        QCOMPARE(heard, 2);
    }
};

QTEST_GUILESS_MAIN(TestPages)
#include "tst_pages.moc"
