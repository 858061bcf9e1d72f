// Pictures of the real main window on an X server: each navigation page and the option menu, saved as PNG
// files in the test folder's "pictures" folder for a look.

#include "shellfixture.h"

#include "app/shellhelpers.h"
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
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QtTest>

class TestShellPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The program's own style sheet, as start-up applies it.
        QFile sheet(QStringLiteral(":/qss/pellmark_tunebrook.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        m_folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(m_folder));
    }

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
        QTest::qWait(100);
        const QPixmap picture = window.grab();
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
        Config::instance()->setShowNotificationWhenDownloaded(true);
        emit DataManage::instance()->sAllTaskComplete();
        save<DownloadCompleteTips>(QStringLiteral("shell_download_complete.png"));
        Config::instance()->setShowSitesDownloadTip(true);
        window.findChild<QAbstractButton *>(QStringLiteral("mid_sitesbtn"))->click();
        save<HowToDownloadForSites10>(QStringLiteral("shell_how_to_sites.png"));
        setClipboardText(QStringLiteral("http://127.0.0.1:9/watch?v=picture"));
        QTimer::singleShot(300, [this] { save<PasteUrlDialog>(QStringLiteral("shell_paste_dialog.png")); });
        window.findChild<QAbstractButton *>(QStringLiteral("title_pasteBtn"))->click();
    }

private:
    // Grabs the visible window of that class and closes it.
    template<typename T>
    void save(const QString &name)
    {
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
    QString m_folder;
};

QTEST_MAIN(TestShellPictures)
#include "tst_shellpictures.moc"
