// The frame around a result list: the bulk-download header, the site sign-in prompt, the result title bar and the
// search page before the first search, offscreen with the real settings, storage paths and database on a temporary
// home. Editions are switched with a bundle made here. Pictures go to tests/grabs.

#include "search/batchtitlewd.h"
#include "search/requestloginwd.h"
#include "search/searchhome.h"
#include "search/searchtitleswd.h"
#include "search/searchtitlewd.h"

#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "engine/grabhiveutil.h"
#include "platform/systeminfo.h"
#include "widgets/button.h"
#include "widgets/stdicondropdown.h"

#include "programstyle.h"
#include "resultsfixture.h"
#include "searchharness.h"
#include "patience.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QResource>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Searches all levels below the parent by object name and type. It returns null if either does not
// match, and the callers use the result without a check, so renaming a widget in a form crashes
// the test that looks for it. Asking for a base class such as QWidget matches each widget type.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QString labelText(QWidget *parent, const char *name)
{
    return child<QLabel>(parent, name)->text();
}

// A missing or unreadable file gives an empty array, the same as an empty file, so the caller has
// to test for emptiness.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The outer widget must be an ancestor of the inner one, as mapTo requires. Touching the edge
// still counts as inside; one pixel beyond it does not.
bool insideOf(QWidget *inner, QWidget *outer)
{
    const QRect rect(inner->mapTo(outer, QPoint(0, 0)), inner->size());
    return outer->rect().contains(rect);
}

} // namespace

// Each test starts with the real edition, English texts and plenty of disk space, which init and
// cleanup see to. Values written to Config are not reset there, so a test that changes one leaves
// a value the others can live with. Widgets are made after useEdition, since several of them
// choose their format or texts from the edition when they are built.
class TestResultFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        m_realBundle = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc");
        // The four documents are read once, while the real bundle is still the one in use.
        // useEdition builds its bundles from these copies, so a changed edition never becomes the
        // base of the next.
        for (const char *name : { "info", "color", "url", "source" })
            m_documents.insert(QLatin1String(name),
                               resourceBytes(QStringLiteral(":/config/%1_tunebrook.json").arg(QLatin1String(name))));
        // Only the information document is checked, because it is the one that gets parsed and
        // changed; an empty one would leave an edition with nothing but the test's keys.
        QVERIFY(!m_documents.value("info").isEmpty());
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        // The program's fonts and style sheet, so pictures show what users see.
        for (const QString &face : QDir(QStringLiteral(":/font")).entryList({ QStringLiteral("*.ttf") }))
            QFontDatabase::addApplicationFont(QStringLiteral(":/font/") + face);
        QFont font(QStringLiteral("Poppins"));
        // A size in pixels does not depend on the screen's resolution, so the widths measured in
        // the tests stay comparable between machines.
        font.setPixelSize(12);
        QApplication::setFont(font);
        QVERIFY(ProgramStyle::apply());
    }

    // Whatever the machine's disk, downloads go ahead unless a test says otherwise.
    void init() { setVolumeSpaceSource([](const QString &) { return VolumeSpace { true, 1000, 900 }; }); }

    // Qt calls this after a failed test as well, so a check that leaves a test early does not pass
    // its edition, language or disk source on to the next one.
    void cleanup()
    {
        useEdition(QJsonObject());
        switchLanguage(QStringLiteral("en"));
        setVolumeSpaceSource(nullptr);
    }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    // Format and quality are positions in the two drop-downs; type and sent are the first two
    // arguments of the download signal. Type 1 goes with MP3 and 3 with MP4. "Best" has no number
    // of its own and is sent as 8640p.
    void headerSendsTheQualityTable_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sent");
        QTest::newRow("320K") << 0 << 0 << 1 << "320k";
        QTest::newRow("128K") << 0 << 2 << 1 << "128k";
        QTest::newRow("Best is the highest number") << 1 << 0 << 3 << "8640p";
        QTest::newRow("720P") << 1 << 2 << 3 << "720p";
    }

    void headerSendsTheQualityTable()
    {
        QFETCH(int, format);
        QFETCH(int, quality);
        BatchTitleWd header;
        // The format has to come first: switching it sets the quality back to its first entry,
        // which would undo a quality chosen before.
        child<StdIconDropdown>(&header, "fmtCombox")->setCurrentIndex(format);
        child<StdIconDropdown>(&header, "qualityCombox")->setCurrentIndex(quality);
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        QTest::mouseClick(child<QPushButton>(&header, "batch_title_download_btn"), Qt::LeftButton);
        QCOMPARE(download.count(), 1);
        QTEST(download.at(0).at(0).toInt(), "type");
        QTEST(download.at(0).at(1).toString(), "sent");
        // The third argument is the header's own folder. Empty means that none was chosen for this
        // header.
        QCOMPARE(download.at(0).at(2).toString(), QString());
    }

    // A bar made after the language was chosen, as the program makes it: its close button holds the whole word.
    void headerCloseButtonFitsItsWord()
    {
        switchLanguage(QStringLiteral("fr"));
        BatchTitleWd header;
        header.resize(900, 120);
        header.show();
        // The word and both widths are taken before the language goes back to English, because
        // that change would replace the text being measured.
        auto *label = child<QLabel>(&header, "batch_title_close_label");
        const QString word = label->text();
        const int needed = label->fontMetrics().horizontalAdvance(word);
        const QRect shown = label->contentsRect();
        switchLanguage(QStringLiteral("en"));
        QCOMPARE(word, QStringLiteral("Fermer"));
        QVERIFY2(needed <= shown.width(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(shown.width())));
    }

    // The clock is a variable of the test, so no real time has to pass. 999 ms after the first
    // click a second one is dropped; at exactly 1000 ms the next goes through. Had the dropped
    // click moved the guard, the third would come only 1 ms after it and the count would stay at
    // 1.
    void secondDownloadWithinASecondIsIgnored()
    {
        BatchTitleWd header;
        qint64 now = 5'000'000;
        header.setClock([&now] { return now; });
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        header.onBatchTitleDownloadBtnClicked();
        now += 999;
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.count(), 1);
        // The ignored click does not move the guard.
        now += 1;
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.count(), 2);
    }

    void formatSwitchPicksTheFirstQuality()
    {
        BatchTitleWd header;
        auto *format = child<StdIconDropdown>(&header, "fmtCombox");
        auto *quality = child<StdIconDropdown>(&header, "qualityCombox");
        QCOMPARE(format->currentText(), QStringLiteral("MP3"));
        // Index 2 is 128K for MP3. The lists of both formats have an entry there, so a switch that
        // kept the position would show as a quality other than the first.
        quality->setCurrentIndex(2);
        QSignalSpy marks(&header, &BatchTitleWd::sUpdateRepeatDownState);
        format->setCurrentIndex(1);
        QCOMPARE(quality->currentText(), QStringLiteral("Best"));
        QCOMPARE(quality->count(), 4);
        QCOMPARE(header.currentFormat(), QStringLiteral("mp4"));
        format->setCurrentIndex(0);
        QCOMPARE(quality->currentText(), QStringLiteral("320K"));
        // One signal for each format switch: the quality that is reset along the way sends none of
        // its own.
        QCOMPARE(marks.count(), 2);
        QCOMPARE(marks.at(0).at(0).toString(), QStringLiteral("mp4"));
        QCOMPARE(marks.at(1).at(0).toString(), QStringLiteral("mp3"));
    }

    void headerStartsOnTheEditionFormat_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::newRow("Tunebrook") << "Tunebrook" << "mp3" << "320K";
        QTest::newRow("short-video edition") << "Ospreyal" << "mp4" << "Best";
    }

    // The edition is set before the header is made, because the header picks its starting format
    // while it is built.
    void headerStartsOnTheEditionFormat()
    {
        QFETCH(QString, edition);
        useEdition(QJsonObject { { "appName", edition } });
        BatchTitleWd header;
        QTEST(header.currentFormat(), "format");
        QTEST(child<StdIconDropdown>(&header, "qualityCombox")->currentText(), "quality");
    }

    // Writing the setting does not change a header by itself here; the test calls loadFormat after
    // each write to bring it over. The last value written is mp3.
    void loadFormatFollowsTheOneClickSetting()
    {
        BatchTitleWd header;
        Config::instance()->setDownloadFormat(QStringLiteral("mp4"));
        header.loadFormat();
        QCOMPARE(header.currentFormat(), QStringLiteral("mp4"));
        Config::instance()->setDownloadFormat(QStringLiteral("mp3"));
        header.loadFormat();
        QCOMPARE(header.currentFormat(), QStringLiteral("mp3"));
    }

    // Each layout is tested at its own fixed height. The grid one is 28 pixels lower, and there
    // the checkbox and widget_2 are hidden.
    void gridAndListLayoutsFitTheirHeights_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("height");
        QTest::newRow("list") << false << 141;
        QTest::newRow("grid") << true << 113;
    }

    void gridAndListLayoutsFitTheirHeights()
    {
        QFETCH(bool, grid);
        QFETCH(int, height);
        BatchTitleWd header;
        header.setGridMode(grid);
        header.setFixedHeight(height);
        header.resize(900, height);
        header.show();
        // isVisible is true only for a child of a window that is shown, so the header has to be on
        // screen before the checks.
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QCOMPARE(child<QWidget>(&header, "widget_2")->isVisible(), !grid);
        QCOMPARE(child<QWidget>(&header, "skipDownCheckbox")->isVisible(), !grid);
        QCOMPARE(child<QWidget>(&header, "batch_title_close_btn_2")->isVisible(), grid);
        for (const char *name : { "batch_title_download_btn", "batch_title_path_btn", "fmtCombox",
                                  "batch_title_close_btn", "batch_title_close_btn_2" }) {
            QWidget *control = child<QWidget>(&header, name);
            // The two close buttons take turns, one for each layout. A hidden control may keep an
            // old position outside the header, so only visible ones are measured.
            if (control->isVisible())
                QVERIFY2(insideOf(control, &header), name);
        }
        QVERIFY(resultsfixture::saveGrab(&header, grid ? "batch_header_grid.png" : "batch_header_list.png"));
    }

    void folderChosenInOneHeaderShowsInEvery()
    {
        QTemporaryDir folder;
        BatchTitleWd first;
        BatchTitleWd second;
        // The folder is given without a slash at the end and is stored with one, which is why
        // expected adds it.
        first.useChosenFolder(folder.path());
        const QString expected = folder.path() + QLatin1Char('/');
        QCOMPARE(StoragePath::instance()->currentLocation(false), expected);
        QCOMPARE(second.shownLocation(), expected);
        // Only the last six characters and the slash are compared, so the label may shorten the
        // front of a long path.
        QVERIFY(labelText(&second, "batch_title_path_label").endsWith(folder.path().right(6) + '/'));
        // The folder is the program's location now, so the header keeps none of its own.
        QSignalSpy download(&first, &BatchTitleWd::sDownload);
        first.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(2).toString(), QString());
    }

    void skipDownloadedIsWrittenOnceForNineHeaders()
    {
        // Widgets can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<BatchTitleWd>> headers;
        for (int i = 0; i < 9; ++i)
            headers.push_back(std::make_unique<BatchTitleWd>());
        QSignalSpy writes(Config::instance(), &Config::sSkipDownloadChange);
        // This counts on the box being checked at the start; otherwise setChecked changes nothing
        // and no write is seen. The other eight headers follow the setting without writing it
        // again, so the count is 1 and not 9.
        child<QCheckBox>(headers[4].get(), "skipDownCheckbox")->setChecked(false);
        QCOMPARE(writes.count(), 1);
        QVERIFY(!Config::instance()->skipDownloadedNew());
        for (const auto &header : headers)
            QVERIFY(!child<QCheckBox>(header.get(), "skipDownCheckbox")->isChecked());
        // The change back comes from another header, which shows that it works from any side, and
        // it leaves the setting on for the tests that follow.
        child<QCheckBox>(headers[0].get(), "skipDownCheckbox")->setChecked(true);
        QCOMPARE(writes.count(), 2);
        QVERIFY(child<QCheckBox>(headers[8].get(), "skipDownCheckbox")->isChecked());
    }

    // The button is disabled first, and the click goes to the close button of the grid layout.
    // Closing must both send its signal and enable the download button again.
    void closeEnablesDownloadAgain()
    {
        BatchTitleWd header;
        header.setDownloadEnabled(false);
        QSignalSpy close(&header, &BatchTitleWd::sClose);
        header.setGridMode(true);
        QTest::mouseClick(child<QPushButton>(&header, "batch_title_close_btn_2"), Qt::LeftButton);
        QCOMPARE(close.count(), 1);
        QVERIFY(child<QPushButton>(&header, "batch_title_download_btn")->isEnabled());
    }

    // Confirming leads to the settings page and starts no download; closing the dialog lets the
    // download go on. With the dialog switched off it is not asked at all, so the value of confirm
    // plays no part in the last row.
    void nearlyFullVolumeAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("neverShow");
        QTest::addColumn<int>("downloads");
        QTest::addColumn<int>("settings");
        QTest::newRow("confirm opens the settings instead") << true << false << 0 << 1;
        QTest::newRow("closing goes ahead") << false << false << 1 << 0;
        QTest::newRow("never shown again") << true << true << 1 << 0;
    }

    void nearlyFullVolumeAsksFirst()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, neverShow);
        Config::instance()->setDiskFullNeverShow(neverShow);
        // 50 out of 1000 counts as nearly full, whereas the 900 that init sets does not.
        setVolumeSpaceSource([](const QString &) { return VolumeSpace { true, 1000, 50 }; });
        BatchTitleWd header;
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        bool asked = false;
        // The dialog runs its own event loop inside the click below, so the answer has to be
        // queued before it. The timer fires in that loop, finds the dialog as the active modal
        // widget and closes it; without this the test would hang there.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<DiskFullDialog *>(QApplication::activeModalWidget());
            asked = dialog != nullptr;
            if (dialog && confirm)
                dialog->onOkBtnClicked();
            else if (dialog)
                dialog->onCloseClicked();
        });
        header.onBatchTitleDownloadBtnClicked();
        // When no dialog opens, the timer has not fired yet. It is run here, while the local
        // variables it refers to still exist, and it leaves asked at false.
        QCoreApplication::processEvents();
        // Reset before the checks, since a failed one returns at once and later tests would then
        // never see the dialog.
        Config::instance()->setDiskFullNeverShow(false);
        QCOMPARE(asked, !neverShow);
        QTEST(int(download.count()), "downloads");
        QTEST(int(settings.count()), "settings");
    }

    void promptTextsFollowTheEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("noAccess");
        QTest::newRow("generic") << "Tunebrook" << "Please authorize to unlock downloads of age-restricted"
                                 << "Please kindly ask the uploader to grant you access, and";
        QTest::newRow("short-video edition") << "Ospreyal"
                                             << "Authorize TikTok to enable in-app search and unlock downloads"
                                             << "You can only download your own Favorites.";
    }

    void promptTextsFollowTheEdition()
    {
        QFETCH(QString, edition);
        QFETCH(QString, line);
        QFETCH(QString, noAccess);
        useEdition(QJsonObject { { "appName", edition } });
        RequestLoginWd prompt;
        // Straight after it is built the prompt shows the general line in each edition. The
        // edition's own line arrives through the event loop, which is why the next check waits for
        // it.
        QCOMPARE(labelText(&prompt, "label_2"), QStringLiteral("Please authorize to unlock downloads of age-restricted"));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(&prompt, "label_2"), line, kPatienceMs);
        QCOMPARE(labelText(&prompt, "label_5"), noAccess);
        QCOMPARE(child<QLabel>(&prompt, "label_6")->isHidden(), edition == QLatin1String("Ospreyal"));
        prompt.setTitle(QStringLiteral("Sign in to the site"));
        // Setting both texts brings the second label back even in the edition that hides it. The
        // language change further down then has to restore the edition's own texts and hide the
        // label again.
        prompt.setNoAccessText(QStringLiteral("first"), QStringLiteral("second"));
        QVERIFY(!child<QLabel>(&prompt, "label_6")->isHidden());
        switchLanguage(QStringLiteral("de"));
        const bool shortVideo = edition == QLatin1String("Ospreyal");
        QCOMPARE(labelText(&prompt, "label"),
                 QCoreApplication::translate("RequestLoginWdClass", "This content is private or unavailable"));
        // The general line belongs to the form and is translated in the form's context; the
        // edition's line is set in code and has the context of the class itself. Looking it up in
        // the wrong one would give back the English text.
        QCOMPARE(labelText(&prompt, "label_2"),
                 QCoreApplication::translate(shortVideo ? "RequestLoginWd" : "RequestLoginWdClass", qPrintable(line)));
        QCOMPARE(child<QLabel>(&prompt, "label_6")->isHidden(), shortVideo);
    }

    void promptReportsEachClickOnce()
    {
        RequestLoginWd prompt;
        prompt.resize(700, 560);
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        QVERIFY(child<QLabel>(&prompt, "mixcloudLab")->isVisible());
        QSignalSpy login(&prompt, &RequestLoginWd::sLogin);
        QTest::mouseClick(child<QPushButton>(&prompt, "loginBtn"), Qt::LeftButton);
        // A button connected twice would give 2 here.
        QCOMPARE(login.count(), 1);
        QVERIFY(resultsfixture::saveGrab(&prompt, "sign_in_prompt.png"));
        prompt.showLoginPage(false);
        // Page 1 of the stack is the one without access; false selects it in place of the login
        // page.
        QCOMPARE(child<QStackedWidget>(&prompt, "stackedWidget")->currentIndex(), 1);
        QVERIFY(resultsfixture::saveGrab(&prompt, "sign_in_no_access.png"));
    }

    void titleBarSourceButtonHonoursHideUser_data()
    {
        QTest::addColumn<bool>("hideUser");
        QTest::newRow("shown") << false;
        QTest::newRow("edition hides it") << true;
    }

    void titleBarSourceButtonHonoursHideUser()
    {
        QFETCH(bool, hideUser);
        useEdition(QJsonObject { { "hideUser", hideUser } });
        SearchTitleWd bar;
        bar.resize(800, 56);
        bar.show();
        bar.setSourceName(4);
        // The button is asked for in both cases, so when it stays hidden it is the edition that
        // overrules the call. The source's name is still filled in.
        bar.setSourceButtonVisible(true);
        QCOMPARE(child<QWidget>(&bar, "search_title_source_btn")->isVisible(), !hideUser);
        QCOMPARE(labelText(&bar, "sourceBtnTitle"), QStringLiteral("SoundCloud"));
        if (!hideUser)
            QVERIFY(resultsfixture::saveGrab(&bar, "result_title_bar.png"));
    }

    // Enter events are sent straight to the buttons, so the test does not depend on where the
    // mouse pointer is. The filter button is entered and then clicked, which gives two signals;
    // the source button is only entered and gives one.
    void titleBarPointingOpensTheDropDowns()
    {
        SearchTitleWd bar;
        bar.show();
        QSignalSpy source(&bar, &SearchTitleWd::sShowSourceList);
        QSignalSpy filter(&bar, &SearchTitleWd::sShowFilterList);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child<QWidget>(&bar, "search_title_source_btn"), &enter);
        QApplication::sendEvent(child<QWidget>(&bar, "search_title_filter_btn"), &enter);
        QTest::mouseClick(child<QPushButton>(&bar, "search_title_filter_btn"), Qt::LeftButton);
        QCOMPARE(source.count(), 1);
        QCOMPARE(filter.count(), 2);
        QVERIFY(source.at(0).at(0).toBool() && filter.at(1).at(0).toBool());
    }

    void titleBarBatchWidthFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("ja") << "ja" << 190;
        QTest::newRow("de") << "de" << 159;
        QTest::newRow("en") << "en" << 159;
    }

    void titleBarBatchWidthFollowsTheLanguage()
    {
        QFETCH(QString, language);
        SearchTitleWd bar;
        // English is already the current language when the test starts, so it goes through
        // Japanese first to make the last switch a real change.
        switchLanguage(language == QLatin1String("en") ? QStringLiteral("ja") : language);
        switchLanguage(language);
        QFETCH(int, width);
        auto *button = child<QWidget>(&bar, "search_title_batch_btn");
        // Never narrower than the title needs in the program's font.
        QCOMPARE(button->width(), qMax(width, button->layout()->minimumSize().width()));
        bar.resize(900, 56);
        bar.show();
        auto *title = child<QLabel>(&bar, "batchBtnTitle");
        QVERIFY(title->width() >= title->sizeHint().width());
    }

    // The header's search-type tabs come from the edition's source document; the short-video edition has none.
    void searchTypeTabsFollowTheEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("tabs");
        QTest::newRow("Tunebrook") << "Tunebrook" << true;
        QTest::newRow("short-video edition") << "Ospreyal" << false;
    }

    void searchTypeTabsFollowTheEdition()
    {
        QFETCH(QString, edition);
        QFETCH(bool, tabs);
        useEdition(QJsonObject { { "appName", edition } });
        SearchTitlesWd header;
        header.buildSearchTypeTabs(1);
        int shown = 0;
        for (const QAbstractButton *tab : header.findChildren<QAbstractButton *>())
            shown += tab->property("key").toString() == QLatin1String("tabs");
        QCOMPARE(shown > 0, tabs);
    }

    void emptySearchPageFollowsTheEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Tunebrook") << "Tunebrook" << "Search by song, artist, album, and lyrics."
                                   << "Copy a video or music link, and click \"+ Paste URL\" to download.";
        QTest::newRow("Larkwen") << "Larkwen" << "Search for any video you want to download."
                                 << "Copy a video link, and click \"+ Paste URL\" to download.";
        QTest::newRow("unknown edition") << "Somebody" << "Search for any content you want to download."
                                         << "Copy a music or video link, and click \"+ Paste URL\" to download.";
    }

    void emptySearchPageFollowsTheEdition()
    {
        QFETCH(QString, edition);
        useEdition(QJsonObject { { "appName", edition } });
        SearchHome home;
        // The position checked further down belongs to this size of the page.
        home.resize(939, 593);
        QTEST(labelText(&home, "label_tip1"), "first");
        QTEST(labelText(&home, "label_tip2"), "second");
        QFETCH(QString, first);
        switchLanguage(QStringLiteral("de"));
        const QString german = labelText(&home, "label_tip1");
        const QString expected = QCoreApplication::translate("SearchHome", first.toUtf8().constData());
        // The position is read while the German texts are shown and compared later, so it tells
        // whether a longer text moves the second line.
        const QPoint secondAt = child<QLabel>(&home, "label_tip2")->pos();
        switchLanguage(QStringLiteral("en"));
        QCOMPARE(german, expected);
        // translate returns the source text when it finds no translation, so the comparison above
        // would also pass with none loaded. This check rules that out.
        QVERIFY(german != first);
        QCOMPARE(secondAt, QPoint(450, 210));
        if (edition == QLatin1String("Tunebrook"))
            QVERIFY(resultsfixture::saveGrab(&home, "empty_search_page.png"));
    }

private:
    // Widgets hear of a new language through events posted to the application, which posts them on.
    static void switchLanguage(const QString &language)
    {
        HiveTranslatorManage::instance()->setLanguage(language);
        // The first round delivers the event to the application, which posts new ones to the
        // widgets; the second delivers those. With one round the widgets would still show the old
        // language.
        for (int round = 0; round < 2; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // Reads the edition's documents from a bundle made here, with the given keys laid over the real information;
    // an empty object brings back the real edition. The real bundle stays registered for the pictures.
    void useEdition(const QJsonObject &infoKeys)
    {
        // The real bundle holds documents under the same resource paths, so it is taken out before
        // another is loaded; otherwise the real ones could still be found first.
        QResource::unregisterResource(m_realBundle);
        // This has to happen before m_folder is replaced below, because that deletes the directory
        // the old bundle lies in.
        if (!m_editionBundle.isEmpty())
            QResource::unregisterResource(m_editionBundle);
        m_editionBundle.clear();
        if (infoKeys.isEmpty()) {
            QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
            return;
        }
        // A given key replaces the real one and all others stay: with appName set to "Larkwen"
        // only the name differs from the real edition.
        QJsonObject info = QJsonDocument::fromJson(m_documents.value("info")).object();
        for (auto it = infoKeys.begin(); it != infoKeys.end(); ++it)
            info.insert(it.key(), it.value());
        m_folder = std::make_unique<QTemporaryDir>();
        const QString folder = m_folder->path();
        // A copy, so that the keys of this edition do not stay in m_documents for the next call.
        QMap<QString, QByteArray> documents = m_documents;
        documents.insert(QStringLiteral("info"), QJsonDocument(info).toJson());
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
        // The key "info" becomes the file info_tunebrook.json with the alias
        // config/info_tunebrook.json, which is the path initTestCase read it from. The three
        // unchanged documents are packed too, as the new bundle has to stand in for the real one.
        for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
            const QString name = QStringLiteral("%1_tunebrook.json").arg(it.key());
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size());
            qrc += QStringLiteral("<file alias=\"config/%1\">%2/%1</file>").arg(name, folder);
        }
        QFile qrcFile(folder + QStringLiteral("/bundle.qrc"));
        QVERIFY(qrcFile.open(QIODevice::WriteOnly));
        qrcFile.write((qrc + QStringLiteral("</qresource></RCC>")).toUtf8());
        // Closing writes out what is still buffered; rcc, a separate process, could otherwise read
        // a file that is cut short.
        qrcFile.close();
        QProcess rcc;
        rcc.start(QStringLiteral(TUNEBROOK_RCC), { QStringLiteral("--binary"), QStringLiteral("--output"),
                                                   folder + QStringLiteral("/hiveskin.rcc"), qrcFile.fileName() });
        QVERIFY(rcc.waitForFinished());
        QCOMPARE(rcc.exitCode(), 0);
        // Set only once rcc has succeeded, so the name always belongs to a bundle that was really
        // written.
        m_editionBundle = folder + QStringLiteral("/hiveskin.rcc");
        QVERIFY(loadProductConfigurationFrom(folder));
        // Registered after the edition has been loaded, so that the load itself sees only the
        // documents of the new bundle.
        QVERIFY(QResource::registerResource(m_realBundle));
    }

    SearchHarness m_harness;
    QString m_realBundle;
    // Empty while the real edition is in use; useEdition relies on this to know whether there is a
    // bundle to take out.
    QString m_editionBundle;
    QMap<QString, QByteArray> m_documents;
    // Owns the directory of the current edition's bundle and has to live as long as that bundle is
    // registered. It is kept after a return to the real edition and replaced by the next one.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Creates a full QApplication, which the widgets, fonts and style sheet need.
QTEST_MAIN(TestResultFrame)
#include "tst_resultframe.moc"
