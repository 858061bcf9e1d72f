// The help guides, the one-click tip, the service notice from URL documents, the translation-help mail and the
// small dialogs no flow opens yet (question, no-valid-link hints, private-video password). Pictures of each
// window go to tests/grabs.

#include "../shell/inertwebview.h"
#include "linkcatcher.h"
#include "managerharness.h"
#include "markingtranslator.h"
#include "modalanswer.h"
#include "programstyle.h"

#include "app/appinfo.h"
#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "browser/webviewfactory.h"
#include "data/config.h"
#include "data/pages.h"
#include "dialogs/howtodownload10.h"
#include "dialogs/howtodownloadforsearch.h"
#include "dialogs/novalidurldetected.h"
#include "dialogs/pastetips.h"
#include "dialogs/questiondialog.h"
#include "dialogs/repair_dialog.h"
#include "dialogs/translatehelpdialog.h"
#include "dialogs/vimeopwddialog.h"
#include "home/musichomepage.h"
#include "remote/appurl.h"
#include "shell/mainmidwidget.h"
#include "shell/mainwindow.h"
#include "widgets/mainwindowhook.h"
#include "widgets/stdlabel.h"
#include "patience.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// A failed QVERIFY leaves only this helper. The failure is recorded, but the calling test goes on.
void saveGrab(QWidget *widget, const QString &name)
{
    const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
    QDir().mkpath(folder);
    QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name));
}

// Builds an entry in the form of the URL document: the language code leads to an object with
// title, content and button text. Only one language is filled in.
QJsonObject notice(const char *language, const QString &title, const QString &content)
{
    return QJsonObject { { QLatin1String(language),
                           QJsonObject { { "title", title }, { "content", content }, { "button", "Got it" } } } };
}

// The entry is taken by value, so the caller's object stays as it was and can be used once with
// open true and once with open false.
QJsonObject withOpen(QJsonObject entry, bool open)
{
    entry.insert(QStringLiteral("open"), open);
    return entry;
}

} // namespace

// Each test builds a window directly, finds its parts by object name and checks texts, geometry
// and signals. The URL document and the configuration are shared state: tests put their own URL
// entries in with replaceUrlConfig, and cleanup puts the first document back. Links that the
// dialogs open end up in the LinkCatcher, where the tests read them. Windows kept in members are
// freed by cleanup, also when a test stops early at a failed check.
class TestGuides : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(false));
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        CefBridge::createInstance();
        // The help centre opens in the main area's web view; no browser runs here.
        WebViewFactory::setMaker([](const QString &, int viewId, QWidget *parent) {
            // The view belongs to its parent widget, and the id is passed on so the view can be
            // told apart like a real one.
            auto *view = new InertWebView(parent);
            view->setViewId(viewId);
            return view;
        });
        // The tests compare English texts literally, so the language must not depend on the
        // system.
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        useProgramTextSize();
        // Copied before any test replaces the document. Tests start from this copy, and cleanup
        // restores it.
        m_urls = urlConfig();
        // Covers the schemes the dialogs use, so a click in a test does not open a browser or a
        // mail program.
        m_links = std::make_unique<LinkCatcher>(QStringList { "http", "https", "mailto" });
    }

    // QtTest runs this after each test function and after each data row, also after a failed one.
    void cleanup()
    {
        m_links->links.clear();
        replaceUrlConfig(m_urls);
        m_host.reset();
        m_window.reset();
        // One test points this global at a dialog on its own stack. It has to be cleared, or later
        // windows would read a destroyed object.
        g_mainWindow = nullptr;
        // deleteLater takes effect only in an event loop. Sending these events now frees the
        // widgets before the next test looks for its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void howToGuideCoversTheWindowAndLeadsToHelp()
    {
        BaseDialog main(nullptr, true);
        main.setGeometry(100, 60, 1064, 700);
        main.show();
        // The guide has no parent and takes its place from this global, so it must be set before
        // the guide is built.
        g_mainWindow = &main;
        HowToDownload10 guide(nullptr);
        // The guide covers the content frame, not the whole window: its position is the window's
        // position plus the offset of the frame inside it.
        QCOMPARE(guide.pos(), main.pos() + main.contentFrame()->pos());
        QCOMPARE(guide.size(), main.contentFrame()->size());
        QCOMPARE(child<QLabel>(&guide, "howtodl_label1")->text(),
                 QStringLiteral("Type songs, artists, albums, or lyrics. Then, click on the Search button."));
        guide.show();
        saveGrab(&guide, QStringLiteral("notices_how_to_download.png"));
        QList<bool> visibleAtSignal;
        // Records whether the guide is still visible while the signal is being sent. The order
        // matters: first the signal, then the close.
        connect(&guide, &HowToDownload10::sOpenHelpCenter, this, [&] { visibleAtSignal << guide.isVisible(); });
        QTest::mouseClick(child<StdLabel>(&guide, "stillHaveQuestionLabel"), Qt::LeftButton);
        QCOMPARE(visibleAtSignal, QList<bool> { true });
        QVERIFY(!guide.isVisible());
    }

    // Under the program's style sheet every push button is filled blue; the crosses must keep their picture.
    void closeCrossesKeepTheirPictureUnderTheProgramStyle_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::newRow("how-to guide") << true;
        QTest::newRow("service notice") << false;
    }

    void closeCrossesKeepTheirPictureUnderTheProgramStyle()
    {
        QFETCH(bool, guide);
        // The style has to be in place before the dialog is built and drawn, as in the running
        // program.
        QVERIFY(ProgramStyle::apply());
        std::unique_ptr<QDialog> dialog;
        if (guide)
            dialog = std::make_unique<HowToDownload10>(nullptr);
        else
            dialog = std::make_unique<repair_dialog>(nullptr);
        dialog->show();
        // The two dialogs use different object names for the same kind of button.
        auto *cross = child<QPushButton>(dialog.get(), guide ? "closeBtn" : "close_btn");
        const double share = ProgramStyle::accentShare(cross->grab().toImage());
        // Cleared before the check, because a failed QVERIFY2 returns at once and would leave the
        // style on for later tests.
        ProgramStyle::clear();
        // A cross filled by the general button rule would be mostly accent colour. Less than half
        // means that its picture still shows.
        QVERIFY2(share < 0.5, qPrintable(QString::number(share)));
    }

    void howToGuideTakesEveryTextAgainOnALanguageSwitch()
    {
        HowToDownload10 guide(nullptr);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing a translator only posts the language change to the windows. Sending it here
        // delivers it without running an event loop.
        QCoreApplication::sendPostedEvents(&guide, QEvent::LanguageChange);
        // The removal posts another change, which is not delivered before the checks. The guide
        // therefore still shows the marked texts.
        QCoreApplication::removeTranslator(&translator);
        // The mark begins with the translation context. A text that was not set again, or that
        // came from another context, lacks this start.
        const QString marked = QStringLiteral("HowToDownload10|");
        QVERIFY(guide.windowTitle().startsWith(marked));
        for (const char *name :
             { "label", "howtodl_label1", "howtodl_label2", "howtodl_label3", "stillHaveQuestionLabel" })
            QVERIFY2(child<QLabel>(&guide, name)->text().startsWith(marked), name);
        QVERIFY(child<QPushButton>(&guide, "howtodownload_gotitBtn")->text().startsWith(marked));
    }

    void homeOpensAGuideFreedWhenClosed()
    {
        // Kept in a member and not on the stack, so cleanup frees the whole area even if a check
        // below fails.
        m_host = std::make_unique<QWidget>();
        auto *area = new MainMidWidget(m_host.get());
        m_host->resize(1000, 700);
        QSignalSpy help(Pages::instance(), &Pages::sGotoHelp);
        // Emits the page's signal directly, so the test covers the connection from the home page
        // to the guide and not the button itself.
        emit area->findChild<MusicHomePage *>()->sHomeHowToDownload();
        // The QPointer turns null when the guide is destroyed, which is how the last line sees
        // that closing also frees it.
        QPointer<HowToDownload10> guide = area->findChild<HowToDownload10 *>();
        QVERIFY(guide && guide->isVisible());
        emit child<StdLabel>(guide, "stillHaveQuestionLabel")->sClicked();
        QCOMPARE(help.count(), 1);
        // The guide is freed from the event loop after it closes, so the check has to retry.
        QTRY_VERIFY(!guide);
    }

    void oneClickTipNamesFormatAndQuality_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("shownFormat");
        QTest::addColumn<QString>("shownQuality");
        // 8640 is the value shown as "Best". One less, 8639, is shown as a plain number with "p".
        QTest::newRow("mp4 best") << "mp4" << 8640 << "MP4" << "Best";
        QTest::newRow("mp4 below best") << "mp4" << 8639 << "MP4" << "8639p";
        QTest::newRow("Mp4 1080") << "Mp4" << 1080 << "MP4" << "1080p";
        // Audio formats show the quality with "k" and video formats with "p". The format itself is
        // shown in capitals however it is stored.
        QTest::newRow("mp3 320") << "mp3" << 320 << "MP3" << "320k";
        QTest::newRow("wav 1411") << "wav" << 1411 << "WAV" << "1411k";
    }

    void oneClickTipNamesFormatAndQuality()
    {
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(QString, shownFormat);
        QFETCH(QString, shownQuality);
        Config *config = Config::instance();
        // The configuration keeps the values of the previous row, so each row starts again from
        // mp3 and 128 and the first text is known.
        config->setDownloadFormat(QStringLiteral("mp3"));
        config->setDownloadQuality(128);
        QWidget page;
        page.resize(900, 600);
        // The tip belongs to the page and is freed with it at the end of the test.
        auto *tip = new HowToDownloadForSearch(&page);
        auto *label = child<QLabel>(tip, "tipLabel");
        QVERIFY(label->text().contains(QStringLiteral("MP3 and 128k")));
        // Changed in the settings while the tip exists: the text follows at once.
        config->setDownloadFormat(format);
        config->setDownloadQuality(quality);
        QVERIFY2(label->text().contains(QStringLiteral("%1 and %2").arg(shownFormat, shownQuality)),
                 qPrintable(label->text()));
        QVERIFY(label->text().contains(QStringLiteral("Click \"%1").arg(shownFormat)));
    }

    void oneClickTipSettingsStoresFirst()
    {
        Config *config = Config::instance();
        // Sets the first-time flag, so that the "0" found later can only come from the click.
        config->setFirstTimeShowSearchHowToDownloadTooltip(true);
        config->setDownloadFormat(QStringLiteral("mp4"));
        config->setDownloadQuality(8640);
        QWidget page;
        page.resize(1100, 700);
        auto *tip = new HowToDownloadForSearch(&page);
        page.show();
        // The point is given in screen coordinates, hence the mapping from the page.
        tip->pointAt(page.mapToGlobal(QPoint(120, 200)));
        // The tip covers its page and does not accept another size: after the request for 10 by 10
        // it still measures 1100 by 700.
        tip->resize(10, 10);
        QCOMPARE(tip->geometry(), QRect(0, 0, 1100, 700));
        saveGrab(&page, QStringLiteral("notices_one_click_tip.png"));
        QStringList storedAtSignal;
        // Reads the stored value while the signal is being sent. The flag has to be written before
        // the settings open, so that whatever reacts to the signal already finds it.
        connect(tip, &HowToDownloadForSearch::sOpenSettings, this, [&] {
            storedAtSignal << config->getConfigValue(QStringLiteral("first_time_show_search_how_to_download_tooltip"));
        });
        child<QPushButton>(tip, "gotoSettings")->click();
        QCOMPARE(storedAtSignal, QStringList { "0" });
        QVERIFY(!tip->isVisible());
    }

    // A longer word than "Settings" widens the tip's button to the left instead of being clipped.
    void oneClickTipSettingsWordFits()
    {
        // Style and language are set before the tip is built, because both change how wide the
        // word on the button is.
        QVERIFY(ProgramStyle::apply());
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        QWidget page;
        page.resize(1100, 700);
        auto *tip = new HowToDownloadForSearch(&page);
        page.show();
        auto *button = child<QPushButton>(tip, "gotoSettings");
        auto *link = child<StdLabel>(tip, "close");
        // All values are read first, then language and style are put back, and only then are they
        // compared. A failed comparison therefore leaves nothing behind for later tests.
        const QString word = button->text();
        const int needed = button->sizeHint().width();
        const QRect shown = button->geometry();
        const int linkEnd = link->geometry().right();
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        ProgramStyle::clear();
        QCOMPARE(word, QStringLiteral("Einstellungen"));
        QVERIFY2(needed <= shown.width(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(shown.width())));
        // QRect::right() is x plus width minus 1, so the right edge stays at 320 pixels and a
        // longer word can only move the left side.
        QCOMPARE(shown.right(), 319);
        // The link on the left has to give way, so that the wider button does not cover it.
        QVERIFY(linkEnd < shown.x());
    }

    void serviceNotice_data()
    {
        QTest::addColumn<QJsonObject>("progress");
        QTest::addColumn<QJsonObject>("completed");
        // before and after are the stored setting around the call. "1" means that a progress
        // notice was shown, "0" that its completion was shown, and an empty text that nothing is
        // stored.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("title");
        const QJsonObject progress = notice("en", "Slow", "Downloads {may} fail");
        const QJsonObject completed = notice("en", "Fixed", "All good.");
        // An open progress notice is shown and leaves "1" behind, which later allows the completed
        // notice.
        QTest::newRow("progress, first time") << withOpen(progress, true) << QJsonObject() << "" << true << "1"
                                              << "Slow";
        // The entry has only German text while the program runs in English. Nothing is shown, and
        // the setting stays empty, so the notice is not used up.
        QTest::newRow("progress without the saved language")
            << withOpen(notice("de", "Langsam", "x"), true) << QJsonObject() << "" << false << "" << "";
        // Here open is false for both entries. The completed notice appears because "1" is stored,
        // and it changes the setting to "0", so it comes once.
        QTest::newRow("completed once") << withOpen(progress, false) << withOpen(completed, false) << "1" << true
                                        << "0" << "Fixed";
        // While the completed entry is still open it is held back, and the stored "1" is kept for
        // later.
        QTest::newRow("completed still open") << QJsonObject() << withOpen(completed, true) << "1" << false << "1"
                                              << "";
        // Someone who was not shown the progress notice is not told about its end. Both "0" and an
        // empty setting lead to that.
        QTest::newRow("completed, never shown progress")
            << QJsonObject() << withOpen(completed, false) << "0" << false << "0" << "";
        QTest::newRow("completed, no setting") << QJsonObject() << withOpen(completed, false) << "" << false << ""
                                               << "";
    }

    void serviceNotice()
    {
        QFETCH(QJsonObject, progress);
        QFETCH(QJsonObject, completed);
        QFETCH(QString, before);
        QFETCH(bool, shown);
        QFETCH(QString, after);
        QFETCH(QString, title);
        QJsonObject urls = m_urls;
        urls.insert(QStringLiteral("fix_dialog_progress"), progress);
        urls.insert(QStringLiteral("fix_dialog_completed"), completed);
        replaceUrlConfig(urls);
        // Has to be written before loadNotice, which reads the setting to choose the notice and
        // then changes it.
        Config::instance()->setConfigKeyValue(QStringLiteral("youtubeupdate"), before);
        repair_dialog dialog(nullptr);
        QCOMPARE(dialog.loadNotice(), shown);
        QCOMPARE(Config::instance()->getConfigValue(QStringLiteral("youtubeupdate")), after);
        if (!shown)
            return;
        QVERIFY(child<QLabel>(&dialog, "title_lab")->text().contains(title));
        // The braces of this notice stay visible as text. They become links only where a message
        // goes through templatedMessage with a usable address.
        if (title == QLatin1String("Slow"))
            QVERIFY(child<QLabel>(&dialog, "content_lab")->text().contains(QStringLiteral("{may}")));
        dialog.show();
        saveGrab(&dialog, QStringLiteral("notices_service_notice_%1.png").arg(title.toLower()));
    }

    void serviceNoticeShowsRemoteMarkupAsText()
    {
        QJsonObject urls = m_urls;
        urls.insert(QStringLiteral("fix_dialog_progress"),
                    withOpen(notice("en", "<img src=x>", "<a href=\"javascript:x\">go</a>"), true));
        replaceUrlConfig(urls);
        repair_dialog dialog(nullptr);
        QVERIFY(dialog.loadNotice());
        const QString titleText = child<QLabel>(&dialog, "title_lab")->text();
        const QString content = child<QLabel>(&dialog, "content_lab")->text();
        // The title comes from a remote document and is put into a label that can show rich text,
        // so its markup has to arrive escaped.
        QVERIFY2(titleText.contains(QStringLiteral("&lt;img src=x&gt;")), qPrintable(titleText));
        // The anchor written in the content must not turn into a real one. The next check looks
        // for the same text in escaped form.
        QVERIFY2(!content.contains(QStringLiteral("<a ")), qPrintable(content));
        QVERIFY(content.contains(QStringLiteral("&lt;a href=&quot;javascript:x&quot;&gt;")));
        QVERIFY(!child<QLabel>(&dialog, "title_lab")->openExternalLinks());
    }

    void serviceNoticeLinks_data()
    {
        QTest::addColumn<QString>("contactUs");
        QTest::addColumn<QString>("supportEmail");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("scheme"); // "" no link
        QTest::addColumn<int>("links");
        QTest::newRow("web contact") << "https://www.example.org/contact" << "" << "Ask {us here} please" << "https"
                                     << 1;
        QTest::newRow("support mail") << "" << "help@example.org" << "Write {to us}." << "mailto" << 1;
        // Both groups become links, and both show the text of the first one, so "a" appears twice
        // and "b" not at all.
        QTest::newRow("two groups, one link text") << "" << "help@example.org" << "{a} and {b}" << "mailto" << 2;
        QTest::newRow("unclosed brace") << "" << "help@example.org" << "Write {to us" << "" << 0;
        // A "?" would start the query part of the mail link, so the address could add fields such
        // as cc. No link is made then. The rows with "&" and with a line feed follow the same
        // rule.
        QTest::newRow("address with ?") << "" << "help@example.org?cc=x@y.z" << "Write {to us}" << "" << 0;
        QTest::newRow("address with &") << "" << "a&b@example.org" << "Write {to us}" << "" << 0;
        QTest::newRow("address with a line feed") << "" << "help@example.org\nBcc: x@y.z" << "Write {to us}" << ""
                                                  << 0;
        // A contact page over plain http gives no link. The first row shows the same kind of
        // address accepted over https.
        QTest::newRow("plain http contact") << "http://www.example.org" << "" << "Ask {us}" << "" << 0;
    }

    void serviceNoticeLinks()
    {
        QFETCH(QString, contactUs);
        QFETCH(QString, supportEmail);
        QFETCH(QString, content);
        QFETCH(QString, scheme);
        QFETCH(int, links);
        QJsonObject urls = m_urls;
        urls.insert(QStringLiteral("contactUs"), contactUs);
        urls.insert(QStringLiteral("supportEmail"), supportEmail);
        replaceUrlConfig(urls);
        const QString message = repair_dialog::templatedMessage(content);
        QCOMPARE(message.count(QStringLiteral("<a ")), links);
        if (scheme.isEmpty())
            return;
        // The rows fill one of the two addresses, and the test follows whichever is set.
        const QString target = contactUs.isEmpty() ? supportEmail : contactUs;
        if (links == 2)
            QCOMPARE(message.count(QStringLiteral("> a </a>")), 2);
        repair_dialog dialog(nullptr);
        dialog.contectLink(target);
        QCOMPARE(m_links->links.size(), 1);
        const QUrl opened = m_links->links.first();
        QCOMPARE(opened.scheme(), scheme);
        if (scheme != QLatin1String("mailto"))
            return;
        // The path has to be exactly the support address, with the rest of the mail in the query.
        QCOMPARE(opened.path(), supportEmail);
        const QByteArray encoded = opened.toEncoded();
        // Checked in encoded form: blanks must be %20, because mail programs do not read a plus
        // sign as a blank, and line breaks must be %0A.
        QVERIFY2(encoded.contains("Please%20describe%20your%20problem"), encoded.constData());
        QVERIFY(encoded.contains("%0AProduct%3A%20") && encoded.contains("%0AOs%20Version%3A%20")
                && encoded.contains("%0ACountry%3A%20"));
        QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 AppInfo::instance()->appName() + QStringLiteral(" Update Complete"));
        // Only subject and body may be present. An unescaped "&" in either text would show up as a
        // third item.
        QCOMPARE(QUrlQuery(opened).queryItems().size(), 2);
    }

    void serviceNoticeOneAttemptPerRun()
    {
        QJsonObject urls = m_urls;
        urls.remove(QStringLiteral("fix_dialog_progress"));
        urls.remove(QStringLiteral("fix_dialog_completed"));
        replaceUrlConfig(urls);
        Config::instance()->setConfigKeyValue(QStringLiteral("youtubeupdate"), QString());
        m_window = std::make_unique<MainWindow>();
        // The first attempt finds no notice in the document, and it still uses up the one attempt
        // of this run.
        m_window->showRepairNotice();
        urls.insert(QStringLiteral("fix_dialog_progress"), withOpen(notice("en", "Slow", "x"), true));
        replaceUrlConfig(urls);
        // The document now holds an open notice and the login gives a second occasion, but the
        // window must not try again.
        m_window->onUserLogin(1);
        // A shown progress notice would store "1". The setting has to stay empty for 100 ms, which
        // also covers a notice that comes late.
        TRY_COMPARE_AND_HOLD(Config::instance()->getConfigValue(QStringLiteral("youtubeupdate")), QString(), 100);
    }

    void translationHelpMail_data()
    {
        QTest::addColumn<QString>("supportEmail");
        QTest::newRow("support address") << "help@example.org";
        QTest::newRow("no support address") << "";
    }

    void translationHelpMail()
    {
        QFETCH(QString, supportEmail);
        QJsonObject urls = m_urls;
        urls.insert(QStringLiteral("supportEmail"), supportEmail);
        replaceUrlConfig(urls);
        TranslateHelpDialog dialog(nullptr);
        dialog.show();
        if (!supportEmail.isEmpty())
            saveGrab(&dialog, QStringLiteral("notices_translate_help.png"));
        auto *send = child<QPushButton>(&dialog, "sendEmailBtn");
        send->click();
        // A second click opens a second mail. The dialog neither closes nor blocks its button
        // after the first one.
        send->click();
        QCOMPARE(m_links->links.size(), 2);
        const QUrl mail = m_links->links.first();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        // In the row without a support address the path is empty. The mail still opens with its
        // subject and body, and the user fills in the receiver.
        QCOMPARE(mail.path(), supportEmail);
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Help to translate ") + AppInfo::instance()->appName());
        QVERIFY(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .endsWith(QStringLiteral("{ REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }")));
        QVERIFY(dialog.isVisible());
    }

    void questionDialogKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
    }

    void questionDialogKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        QuestionDialog dialog;
        // The size is checked before and after a longer text is shown: the dialog keeps 572 by 216
        // and does not grow with its text.
        QCOMPARE(dialog.size(), QSize(572, 216));
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("Question Text?"));
        dialog.setText(QStringLiteral("Delete the file from the disk as well? The library entry goes either way."));
        // Has to be set up before exec, which does not return until the dialog closes. The timer
        // inside whenShown fires in the dialog's own event loop and sends the key from there.
        whenShown<QuestionDialog>([key](QuestionDialog *shown) {
            shown->activateWindow();
            if (key == Qt::Key_Escape)
                saveGrab(shown, QStringLiteral("notices_question.png"));
            QTest::keyClick(shown, Qt::Key(key));
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.size(), QSize(572, 216));
    }

    void linkHintsCloseWhenTheFocusLeaves()
    {
        QWidget other;
        other.show();
        NoValidUrlDetected picture;
        PasteTips card;
        // The hints are shown one after the other, and each has to hold the focus before the next
        // step, since losing it is what closes them.
        for (QWidget *hint : { static_cast<QWidget *>(&picture), static_cast<QWidget *>(&card) }) {
            hint->show();
            QApplication::setActiveWindow(hint);
            hint->setFocus();
            QTRY_VERIFY(hint->hasFocus());
        }
        // grab draws a widget even when it is hidden, so the picture is saved although the second
        // hint has taken the focus since.
        saveGrab(&picture, QStringLiteral("notices_no_valid_url.png"));
        saveGrab(&card, QStringLiteral("notices_paste_tips.png"));
        // Moves the focus to an ordinary window of the program, without any click on the hints.
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!card.isVisible());
        QVERIFY(!picture.isVisible());
        // Shown again, the same hint comes back as it was.
        card.show();
        // The hint was hidden and not destroyed, so the same object can be shown again with its
        // text in place.
        QCOMPARE(child<QLabel>(&card, "label")->text(), QStringLiteral("No valid URL detected. "));
        child<QPushButton>(&card, "pastetips_gotitBtn")->click();
        QVERIFY(!card.isVisible());
    }

    void privateVideoPassword_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("kept");
        // An entry of blanks counts as empty. In the second row the blanks at both ends go and the
        // one in the middle stays.
        QTest::newRow("blanks only") << "   " << false << "";
        QTest::newRow("end blanks dropped") << "  pass word  " << true << "pass word";
    }

    void privateVideoPassword()
    {
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        QFETCH(QString, kept);
        VimeoPwdDialog dialog;
        dialog.show();
        auto *field = child<QLineEdit>(&dialog, "lineEdit");
        // The empty field uses the grey of a hint text. The first typed character turns it black,
        // and blanks count as typed here.
        QVERIFY(field->styleSheet().contains(QStringLiteral("#8B8B8B")));
        QTest::keyClicks(field, entry);
        QVERIFY(field->styleSheet().contains(QStringLiteral("#000000")));
        if (!accepted)
            saveGrab(&dialog, QStringLiteral("notices_private_video.png"));
        child<QPushButton>(&dialog, "okBtn")->click();
        // result() starts as Rejected, so for a refused entry this shows that the button did not
        // accept the dialog.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.password(), kept);
        QCOMPARE(child<QLabel>(&dialog, "msgLabel")->text(),
                 accepted ? QString() : QStringLiteral("Please enter a password."));
        // After a refusal the field and the button stay usable, so the user can try again in the
        // same dialog.
        QVERIFY(field->isEnabled() && child<QPushButton>(&dialog, "okBtn")->isEnabled());
    }

private:
    // Members are destroyed in reverse order. The harness comes first here, so it outlives the
    // windows and the link catcher.
    ManagerHarness m_harness;
    std::unique_ptr<LinkCatcher> m_links;
    QJsonObject m_urls;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<MainWindow> m_window;
};

// Unlike the guiless variant this creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestGuides)
#include "tst_guides.moc"
