// Pictures of the real main window on an X server: each navigation page, the option menu, the navigation
// column's advertisement, the help page (and its Retry) and a framed maker page, saved as PNG files in the test
// folder's "pictures" folder for a look.

#include "patience.h"
#include "programstyle.h"
#include "shellfixture.h"

#include "app/shellhelpers.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "services/ad.h"
#include "shell/mainmidwidget.h"
#include "widgets/networkerror.h"
#include "widgets/stdlabel.h"
#include "data/config.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/howtodownloadforsites10.h"
#include "engine/datamanage.h"
#include "home/pasteurldialog.h"
#include "shell/maintitlewd.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

// The cases check little by themselves, mainly that a window appears and that its picture can be
// saved; how it looks is left to whoever opens the files. Each case builds its own main window,
// drives it through its buttons or the program's shared objects, waits for painting and grabs the
// widget. Settings, page addresses and advertisements belong to those shared objects and outlast
// the window of the case that set them.
class TestShellPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The program's own style sheet, as start-up applies it.
        QVERIFY(ProgramStyle::apply());
        // Next to the test program, whatever the working directory is. mkpath also succeeds when
        // the folder exists, so a second run overwrites the pictures.
        m_folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(m_folder));
    }

    // The row's name goes into the file name and the value is the object name of the button to
    // press: "browse" presses mid_sitesbtn and gives shell_browse.png.
    void navigationPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("home") << "mid_homebtn";
        QTest::newRow("search") << "mid_searchbtn";
        QTest::newRow("browse") << "mid_sitesbtn";
        QTest::newRow("downloading") << "mid_downloadingbtn";
        QTest::newRow("downloaded") << "mid_downloadedbtn";
    }

    void navigationPages()
    {
        QFETCH(QString, entry);
        MainWindow window;
        window.resize(1024, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAbstractButton *>(entry)->click();
        // Lets the event loop run so that the page just switched to is laid out and painted before
        // the grab.
        QTest::qWait(100);
        const QPixmap picture = window.grab();
        // A grabbed picture is measured in device pixels, so this holds at a pixel ratio of 1; at
        // 2 the same window would give 2048×1320.
        QCOMPARE(picture.size(), QSize(1024, 660));
        QVERIFY(picture.save(m_folder + QStringLiteral("/shell_%1.png").arg(QTest::currentDataTag())));
    }

    void optionMenu()
    {
        MainWindow window;
        window.resize(1024, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *title = window.findChild<MainTitleWd *>();
        title->findChild<QAbstractButton *>(QStringLiteral("title_optbtn"))->click();
        QMenu *menu = title->optionMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->grab().save(m_folder + QStringLiteral("/shell_option_menu.png")));
        QMenu *languages = menu->findChild<QMenu *>(QStringLiteral("option_menu_lang"));
        // No mouse hovers over the entry here, so the submenu is opened by hand at the option
        // menu's right edge, where it would normally unfold. popup() returns at once, unlike
        // exec(), and the case can go on to grab it.
        languages->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
        QTRY_VERIFY(languages->isVisible());
        QVERIFY(languages->grab().save(m_folder + QStringLiteral("/shell_language_menu.png")));
    }

    void dialogs()
    {
        MainWindow window;
        window.resize(1024, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The setting has to be on before the signal, which announces finished downloads without
        // any having run.
        Config::instance()->setShowNotificationWhenDownloaded(true);
        emit DataManage::instance()->sAllTaskComplete();
        save<DownloadCompleteTips>(QStringLiteral("shell_download_complete.png"));
        Config::instance()->setShowSitesDownloadTip(true);
        window.findChild<QAbstractButton *>(QStringLiteral("mid_sitesbtn"))->click();
        QTRY_VERIFY(window.findChild<HowToDownloadForSites10 *>());
        save<HowToDownloadForSites10>(QStringLiteral("shell_how_to_sites.png"));
        setClipboardText(QStringLiteral("http://127.0.0.1:9/watch?v=picture"));
        // Armed before the click, because the click holds the case in the paste dialog until that
        // closes. The timer fires inside this wait, and save() both takes the picture and closes
        // the dialog, which lets the click return. Without the wait, the case would end before the
        // 300 ms had passed.
        QTimer::singleShot(300, [this] { save<PasteUrlDialog>(QStringLiteral("shell_paste_dialog.png")); });
        window.findChild<QAbstractButton *>(QStringLiteral("title_pasteBtn"))->click();
    }

    void mainAreaWebPages()
    {
        TestHttpServer &server = m_fixture.harness().server();
        const QByteArray style = "<style>body{font-family:Poppins,sans-serif;margin:32px;color:#101417}"
                                 "h2{color:#1C8DFC}</style>";
        // Both routes are in place before anything asks for them: "/help" for the help page,
        // "/offer" for the page behind the advertisement.
        server.route("/help", TestHttpServer::Response::text("<!DOCTYPE html><html><head>" + style
                                                             + "</head><body><h2>Help Center</h2><p>Paste a link, pick "
                                                               "a format, download.</p></body></html>")
                                  .withHeader("Content-Type", "text/html; charset=utf-8"));
        server.route("/offer", TestHttpServer::Response::text("<!DOCTYPE html><html><head>" + style
                                                              + "</head><body><h2>Tunebrook Pro</h2><p>Faster "
                                                                "downloads for the whole year.</p></body></html>")
                                   .withHeader("Content-Type", "text/html; charset=utf-8"));
        MainWindow window;
        window.resize(1024, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *area = window.findChild<MainMidWidget *>();

        const QString picture = server.baseUrl() + QStringLiteral("/ad.png");
        // The image is stored under the path that belongs to its address before the advertisement
        // is parsed; the server gets no route for it here.
        QVERIFY(advertPicture().save(StoragePath::snapshotPath(picture), "PNG"));
        // Width and height are given as strings, the position as numbers. The picture drawn for
        // this 150×120 place is 300×240, twice as large each way.
        const QJsonObject rect { { "Bar", "LeftBar" },
                                 { "Width", "150" },
                                 { "Height", "120" },
                                 { "Pos", QJsonObject { { "Direction", "LeftBottom" },
                                                        { "Point", QJsonObject { { "X", 10 }, { "Y", 12 } } } } } };
        // The click type and address take effect only near the end of the case, when the
        // advertisement is clicked and the offer opens in a framed window.
        const QJsonObject broadcast { { "Picture", picture },
                                      { "Text", "" },
                                      { "Behavior", QJsonObject { { "ClickType", "boxdialog" },
                                                                  { "Url", server.baseUrl() + "/offer" } } } };
        const QJsonObject advert { { "BroadcastRect", rect }, { "Broadcasts", QJsonArray { broadcast } } };
        QVERIFY(Ad::instance()->parseAds({ advert }));
        QTest::qWait(200);
        QVERIFY(window.grab().save(m_folder + QStringLiteral("/shell_left_bar_ad.png")));

        CefBridge::instance()->setPageUrl(19, server.baseUrl() + QStringLiteral("/help"));
        Pages::instance()->gotoHelp();
        QVERIFY(waitLoaded(area->toPageView()));
        QVERIFY(window.grab().save(m_folder + QStringLiteral("/shell_help.png")));

        // The same page entry now points to an address that does not answer, so going to Help
        // again must bring up the error page instead of the page loaded before.
        CefBridge::instance()->setPageUrl(19, QStringLiteral("http://127.0.0.1:1/help"));
        Pages::instance()->gotoHelp();
        // The error page is fetched anew at each poll and may be null until the failure has been
        // noticed, hence the test before isVisible().
        QTRY_VERIFY_WITH_TIMEOUT(area->toPageError() && area->toPageError()->isVisible(), 20000);
        QTest::qWait(200);
        QVERIFY(window.grab().save(m_folder + QStringLiteral("/shell_help_offline.png")));

        // Emits the label's signal directly instead of simulating a mouse click on the picture.
        emit area->findChild<StdLabel *>(QStringLiteral("mid_adpic"))->sClicked();
        QTRY_VERIFY(area->frameWindow() && area->frameWindow()->isVisible());
        // A fixed wait stands in for a load signal here, so a slower page would be pictured half
        // loaded.
        QTest::qWait(2000);
        QVERIFY(area->frameWindow()->grab().save(m_folder + QStringLiteral("/shell_framed_page.png")));
        area->frameWindow()->close();
    }

private:
    static QImage advertPicture()
    {
        QImage image(300, 240, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Clearing them keeps the corners outside the rounded
        // card transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 300, 240);
        gradient.setColorAt(0, QColor(28, 141, 252));
        gradient.setColorAt(1, QColor(96, 72, 232));
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(image.rect(), 24, 24);
        painter.setPen(Qt::white);
        QFont font(QStringLiteral("Poppins"));
        font.setPixelSize(36);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 40, 300, 80), Qt::AlignCenter, QStringLiteral("Tunebrook Pro"));
        font.setPixelSize(24);
        font.setBold(false);
        // The painter keeps its own copy of the font, so the smaller size has no effect until it
        // is set again.
        painter.setFont(font);
        painter.drawText(QRect(0, 130, 300, 60), Qt::AlignCenter, QStringLiteral("Try it free"));
        return image;
    }

    // False for a null view or when loading takes longer than 20 seconds; otherwise true after
    // another half second for painting.
    static bool waitLoaded(CefViewWidget *view)
    {
        if (!view)
            return false;
        // Created before isLoaded() is asked, so the signal is being recorded by the time the wait
        // begins. A view that has already loaded skips the wait, as its signal will not come
        // again.
        QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
        if (!view->isLoaded() && !loaded.wait(20000))
            return false;
        QTest::qWait(500);
        return true;
    }

    // Grabs the visible window of that class and closes it.
    template<typename T>
    void save(const QString &name)
    {
        // Only the first visible window of the class is taken, and hidden ones are passed over. A
        // failed check in here leaves only this function, so the calling case carries on with the
        // failure recorded.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<T *>(widget);
            if (!window || !window->isVisible())
                continue;
            QTest::qWait(100);
            QVERIFY(window->grab().save(m_folder + QLatin1Char('/') + name));
            window->close();
            return;
        }
        QFAIL(qPrintable(name + QStringLiteral(": no window")));
    }

    ShellFixture m_fixture;
    // Has no slash at its end, so each file name is added with one in front.
    QString m_folder;
};

QTEST_MAIN(TestShellPictures)
#include "tst_shellpictures.moc"
