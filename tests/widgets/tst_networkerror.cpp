/*
 * Drives the NetworkError page through clicks, show and hide, resizing and a language switch, and
 * checks what its child widgets then look like. The children are found by object name, so renaming
 * one in the page breaks these tests. The helpers in the unnamed namespace work on the page's
 * spinner: one finds it, one asks whether it is visible and running, one compares its place with
 * the other parts. Each test builds its own page, while the product configuration is loaded once
 * before them all.
 */
#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "markingtranslator.h"
#include "widgets/networkerror.h"
#include "widgets/stdloading.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Marks every text of the page, so a test sees which texts were set again.
QString pageMark(const QString &context, const QString &text)
{
    // Texts of other contexts get an empty result instead of a mark, so only the page's own texts
    // carry the prefix.
    if (context != QLatin1String("NetworkError"))
        return {};
    return QStringLiteral("[de]") + text;
}

StdLoading *spinnerOf(NetworkError &page)
{
    // findChild gives null when no such child exists; the retry test checks for that once before
    // it uses the other two helpers.
    return page.findChild<StdLoading *>(QStringLiteral("timerLabel"));
}

bool spinnerShown(NetworkError &page)
{
    // isVisible() is also false while the page itself is hidden, so this can hold only on a shown
    // page.
    return spinnerOf(page)->isVisible() && spinnerOf(page)->isRunning();
}

// The spinner lies inside the page, centred, and covers none of the texts or the button.
bool spinnerClearOfTheForm(NetworkError &page)
{
    // geometry() is in the coordinates of the spinner's parent, so the comparison with page.rect()
    // counts on the spinner being a direct child of the page.
    const QRect spinner = spinnerOf(page)->geometry();
    if (!page.rect().contains(spinner) || spinner.center().x() != page.rect().center().x())
        return false;
    for (const char *name : { "labelIcon", "labelError", "labelCheck", "retryBtn" }) {
        auto *part = page.findChild<QWidget *>(QLatin1String(name));
        // The parts may sit in nested containers, so their corners are mapped to the page before
        // the rectangles are compared.
        if (QRect(part->mapTo(&page, QPoint(0, 0)), part->size()).intersects(spinner))
            return false;
    }
    return true;
}

} // namespace

class TestNetworkError : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR))); }

    void retryShowsTheSpinnerUntilThePageIsShownAgain()
    {
        NetworkError page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.size(), QSize(264, 355));
        QVERIFY(spinnerOf(page));
        QVERIFY(!spinnerShown(page));
        // spinnerShown() is false as soon as one of its two conditions fails, so the stopped state
        // is checked on its own.
        QVERIFY(!spinnerOf(page)->isRunning());

        QSignalSpy retry(&page, &NetworkError::sRetry);
        auto *button = page.findChild<QPushButton *>(QStringLiteral("retryBtn"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(retry.count(), 1);
        QVERIFY(spinnerShown(page));
        QVERIFY(spinnerClearOfTheForm(page));
        // A second click while the spinner turns must still reach the button and emit sRetry
        // again.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(retry.count(), 2);
        QVERIFY(spinnerShown(page));

        // Showing the page anew ends the waiting state without a call to hideLoading().
        page.hide();
        page.show();
        QVERIFY(!spinnerShown(page));
        QVERIFY(!spinnerOf(page)->isRunning());

        QTest::mouseClick(button, Qt::LeftButton);
        page.hideLoading();
        QVERIFY(!spinnerShown(page));

        // The spinner is hidden by now, but geometry() still tells its place, so this checks that
        // it follows the page's new size.
        page.resize(900, 600);
        QVERIFY(spinnerClearOfTheForm(page));
    }

    void languageSwitchRenewsTheTexts()
    {
        NetworkError page;
        auto *error = page.findChild<QLabel *>(QStringLiteral("labelError"));
        auto *check = page.findChild<QLabel *>(QStringLiteral("labelCheck"));
        auto *retry = page.findChild<QPushButton *>(QStringLiteral("retryBtn"));
        QCOMPARE(error->text(), QStringLiteral("Network Error"));
        QCOMPARE(check->text(), QStringLiteral("Please check your network \nconnection."));
        QCOMPARE(retry->text(), QStringLiteral(" Retry"));

        // The program's translator goes in first, so that the marking one, installed after it, answers first.
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        MarkingTranslator marking(pageMark);
        QCoreApplication::installTranslator(&marking);
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        QCOMPARE(page.windowTitle(), QStringLiteral("[de]NetworkError"));
        QCOMPARE(error->text(), QStringLiteral("[de]Network Error"));
        QCOMPARE(check->text(), QStringLiteral("[de]Please check your network \nconnection."));
        QCOMPARE(retry->text(), QStringLiteral("[de] Retry"));
        // The marking translator is a local of this test and leaves the application before it is
        // destroyed. The language stays "de"; the tests that follow compare no texts.
        QCoreApplication::removeTranslator(&marking);
    }

    void retryButtonLook()
    {
        NetworkError page;
        auto *retry = page.findChild<QPushButton *>(QStringLiteral("retryBtn"));
        QVERIFY(retry->styleSheet().startsWith(QStringLiteral("background: rgb(28, 141, 252); border:none;")));
        QCOMPARE(retry->focusPolicy(), Qt::NoFocus);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelIcon"))->size(), QSize(86, 99));
    }

    // However wide the page it stands in, the cloud, the texts and Retry share the page's middle.
    void panelIsCentred_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("its own width") << 264;
        QTest::newRow("a result page") << 811;
    }

    void panelIsCentred()
    {
        QFETCH(int, width);
        NetworkError page;
        page.resize(width, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char *name : { "labelIcon", "labelError", "labelCheck", "retryBtn" }) {
            auto *part = page.findChild<QWidget *>(QLatin1String(name));
            // Half the part's width is mapped to the page, which gives the part's middle in page
            // coordinates. At width 811 the target is 811 / 2 = 405, so 403 to 407 pass.
            const int middle = part->mapTo(&page, QPoint(part->width() / 2, 0)).x();
            QVERIFY2(qAbs(middle - width / 2) <= 2, qPrintable(QStringLiteral("%1 at %2").arg(name).arg(middle)));
        }
    }

    void pictureOfThePage()
    {
        NetworkError page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("pictures"));
        QVERIFY(page.grab().save(folder.filePath(QStringLiteral("pictures/network_error.png"))));
        // click() works without a mouse position; the second picture is thus taken after a retry
        // was asked for.
        page.findChild<QPushButton *>(QStringLiteral("retryBtn"))->click();
        QVERIFY(page.grab().save(folder.filePath(QStringLiteral("pictures/network_error_retrying.png"))));
    }
};

QTEST_MAIN(TestNetworkError)
#include "tst_networkerror.moc"
