// The title bar: the search box, the clipboard offer through the main window's 500 ms timer, the option menu
// and the interface languages.

#include "analyticsevents.h"
#include "bridgescriptlog.h"
#include "markingtranslator.h"
#include "programstyle.h"
#include "realengine.h"
#include "shellfixture.h"

#include "account/ucnormallicense.h"
#include "app/hivetranslatormanage.h"
#include "app/languagenotify.h"
#include "app/shellhelpers.h"
#include "app/singleinstance.h"
#include "app/texthelpers.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "engine/grabhiveutil.h"
#include "home/pasteurldialog.h"
#include "search/searchlistitemwd.h"
#include "search/searchmusichistorylist.h"
#include "services/user.h"
#include "shell/clipboardwatch.h"
#include "shell/maintitlewd.h"
#include "shell/mainwindow.h"
#include "widgets/iconredpointbutton.h"
#include "patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// Counts the language notifications. The tests construct one just before the resizes and only read
// changes, so joining the listeners is left to the LanguageNotify base, and earlier changes don't
// enter the count.
class LanguageProbe final : public LanguageNotify
{
public:
    int changes = 0;
    void onLanguageChanged() override { ++changes; }
};

// Matches the whole event name, so languageChoiceRetranslatesOnce can expect 1 after the choice
// and still 1 after twenty resizes.
int germanChoices(const TestHttpServer &server)
{
    return postedEventNames(server).count(QStringLiteral("set_language_German"));
}

// Exact match on the shown text, first hit wins, null when no entry has it. The callers use the
// result as a menu row, so the label they pass must be in that menu.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// isVisibleTo(title) asks whether the dot would show if the title bar did, so the answer doesn't
// depend on the window itself being on the screen.
bool redPointShown(MainTitleWd *title)
{
    return title->findChild<IconRedPointButton *>(QStringLiteral("title_pasteBtn"))->redPoint()->isVisibleTo(title);
}

} // namespace

// One fixture and one dialog timer serve all tests, while window and title bar are built anew for
// each. A test that stops the shared timer must start it again, or later paste dialogs stay
// unanswered.
class TestMainTitleWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_fixture.harness().server().route("/watch", TestHttpServer::Response::text("<html></html>"));
        // Answers every paste dialog: notes its link text and closes it.
        connect(&m_dialogWatch, &QTimer::timeout, this, [this] {
            // Runs from a timer because a paste dialog blocks the click or tick that opened it;
            // the timer still fires in the dialog's own event loop, and reject() lets the blocked
            // caller go on.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<PasteUrlDialog *>(widget);
                if (dialog && dialog->isVisible()) {
                    m_offered.append(dialog->urlText());
                    dialog->reject();
                }
            }
        });
        m_dialogWatch.start(20);
    }

    void init()
    {
        // Setting and clipboard come before the window is built: the "start" link must already be
        // there when the window first looks, so that it counts as old and is not offered.
        Config::instance()->setPasteUrlNoAutoClipboard(false);
        setClipboardText(link(QStringLiteral("start")));
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1024, 660);
        m_window->show();
        m_title = m_window->findChild<MainTitleWd *>();
        // Emptied for each test, since the tests compare the whole list or its size.
        m_offered.clear();
    }

    void cleanup()
    {
        // The window goes first, so the resets of style, account and language below find no title
        // bar to update. m_title dangles from here until the next init().
        m_window.reset();
        ProgramStyle::clear();
        User::instance()->logout();
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    }

    void windowButtonsFollowTheWindowState()
    {
        // Of the two buttons exactly one shows at a time: maximise in the normal state, restore in
        // the maximised one. The clicks walk through both changes.
        auto *maximise = m_title->findChild<QAbstractButton *>(QStringLiteral("title_maxbtn"));
        auto *restore = m_title->findChild<QAbstractButton *>(QStringLiteral("title_resbtn"));
        QVERIFY(maximise->isVisibleTo(m_title));
        QVERIFY(!restore->isVisibleTo(m_title));
        QCOMPARE(restore->toolTip(), makeRichLabelText(QStringLiteral("Restore")));
        maximise->click();
        QVERIFY(m_window->isMaximized());
        QVERIFY(!maximise->isVisibleTo(m_title));
        QVERIFY(restore->isVisibleTo(m_title));
        restore->click();
        QVERIFY(!m_window->isMaximized());
        QVERIFY(maximise->isVisibleTo(m_title));
    }

    // Tab from the search box walks the whole chain without ever landing on the window's own buttons.
    void tabNeverReachesTheWindowButtons()
    {
        // Without an active window QApplication::focusWidget() is null, and the key presses below
        // would have no receiver.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_title->searchEdit()->setFocus(Qt::TabFocusReason);
        const QStringList windowButtons { "title_minbtn", "title_maxbtn", "title_resbtn", "title_closebtn" };
        for (int step = 0; step < 40; ++step) {
            // Each press goes to whichever widget holds the focus now, so the walk follows the
            // real tab chain. The check for a focused widget guards the name test and the next
            // press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(!windowButtons.contains(focused->objectName()), qPrintable(focused->objectName()));
        }
    }

    void searchBoxWidthFollowsFocus()
    {
        QLineEdit *edit = m_title->searchEdit();
        QWidget *paste = m_title->findChild<QWidget *>(QStringLiteral("title_pasteWidget"));
        QCOMPARE(edit->width(), 240);
        // The focus handlers are called directly, so the widths don't depend on the window really
        // getting the focus. Focused, the box grows from 240 to 420 and takes the place of the
        // paste area.
        m_title->onSearchEditFocused();
        QCOMPARE(edit->width(), 420);
        QVERIFY(!paste->isVisibleTo(m_title));
        QSignalSpy associate(m_title, &MainTitleWd::showAssociate);
        m_title->onSearchEditUnfocused();
        QCOMPARE(edit->width(), 240);
        QVERIFY(paste->isVisibleTo(m_title));
        // The signal that folds the suggestions is not sent within the call but a little later:
        // empty here, then one signal carrying false.
        QVERIFY(associate.isEmpty());
        QTRY_COMPARE(associate.size(), 1);
        QCOMPARE(associate.first().first().toBool(), false);
    }

    void versionTextIsNeverClipped()
    {
        auto *version = m_title->findChild<QLabel *>(QStringLiteral("appVersion"));
        m_title->setVersionText(QStringLiteral("10.9.5_2023.03.28"));
        // Both states are tried because the search box takes 240 or 420 pixels and so leaves the
        // label different room.
        for (bool focused : { false, true }) {
            focused ? m_title->onSearchEditFocused() : m_title->onSearchEditUnfocused();
            // Lets the pending layout work run, otherwise width() could still be that of the state
            // before.
            QApplication::processEvents();
            QVERIFY2(version->width() >= version->sizeHint().width(), qPrintable(QString::number(version->width())));
        }
    }

    // Return sends what was typed, simplified; a keyword becomes the edition's site search at yt-dlp (stood in for at
    // the engine's edge), and its answer becomes the rows shown.
    void returnSendsTheSimplifiedKeyword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("asked"); // the link yt-dlp is given, "" for none outside the machine
        QTest::newRow("blanks around and between") << "  a   b  " << QStringList { "a b" } << "ytsearch21:a b";
        // Blanks simplify to an empty string, so no signal is expected at all, not one with an
        // empty keyword.
        QTest::newRow("only blanks") << "   " << QStringList() << "";
        // A link goes out unchanged. The empty third column ends the test after the signal check,
        // with no search rows to wait for.
        QTest::newRow("link") << "https://127.0.0.1/watch?v=1" << QStringList { "https://127.0.0.1/watch?v=1" } << "";
    }

    void returnSendsTheSimplifiedKeyword()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, sent);
        QFETCH(QString, asked);
        const YtDlpStandIn ytdlp = realEngineYtDlp();
        // Drops what earlier rows or tests asked, so that the single request checked at the end is
        // this search's own.
        ytdlp.forget();
        // Kept in sorted order because shownTitles() sorts before the comparison. The first
        // letters differ too, which gives the entries the separate ids A and B.
        const QStringList titles { QStringLiteral("A and B"), QStringLiteral("B after A") };
        QJsonArray entries;
        for (const QString &title : titles)
            entries.append(QJsonObject { { "_type", "url" },
                                         { "id", title.left(1) },
                                         { "url", "https://www.youtube.com/watch?v=" + title.left(1) },
                                         { "title", title } });
        ytdlp.answer(QJsonObject { { "_type", "playlist" }, { "entries", entries } });
        QSignalSpy keywords(m_title, &MainTitleWd::searchKeyword);
        m_title->searchEdit()->setText(typed);
        QTest::keyClick(m_title->searchEdit(), Qt::Key_Return);
        QStringList emitted;
        for (const QList<QVariant> &arguments : keywords)
            emitted.append(arguments.first().toString());
        QCOMPARE(emitted, sent);
        if (asked.isEmpty())
            return;
        const auto shownTitles = [this] {
            QStringList shown;
            // findChildren() also returns hidden rows, so only the visible ones count as the
            // answer. Sorting makes the order of the children irrelevant.
            for (SearchListItemWd *row : m_window->findChildren<SearchListItemWd *>()) {
                if (row->isVisible())
                    shown << row->title();
            }
            shown.sort();
            return shown;
        };
        // The answer arrives asynchronously, so the rows are waited for; once they show, the
        // request must already be on record.
        QTRY_COMPARE(shownTitles(), titles);
        const QJsonArray requests = ytdlp.asked();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().toObject().value("url").toString(), asked);
    }

    void suggestionsWaitForTheTypingToPause()
    {
        QSignalSpy answers(Grabhiveutil::instance(), &Grabhiveutil::sAssociate);
        QSignalSpy hide(m_title, &MainTitleWd::showAssociate);
        QAbstractButton *clear = m_title->findChild<QAbstractButton *>(QStringLiteral("title_clearbtn"));
        m_title->searchEdit()->setFocus();
        QTest::keyClicks(m_title->searchEdit(), QStringLiteral("abc"));
        QVERIFY(clear->isVisibleTo(m_title));
        // Three key presses, one answer: the first wait lets it come, the 400 ms hold proves that
        // no further one follows for the single letters.
        QTRY_COMPARE(answers.size(), 1);
        TRY_COMPARE_AND_HOLD(answers.size(), 1, 400);

        m_title->searchEdit()->clear();
        // Called directly with an empty keyword, so the result is there at once without waiting
        // for the typing pause. The last showAssociate must then carry false.
        m_title->onSearchKeyword(QString());
        QVERIFY(!clear->isVisibleTo(m_title));
        QCOMPARE(hide.last().first().toBool(), false);
        // Blanks alone count as nothing typed, so the clear button stays away.
        m_title->onSearchKeyword(QStringLiteral("   "));
        QVERIFY(!clear->isVisibleTo(m_title));
    }

    // Return searches and folds the suggestions at once; the answer to typing that paused only just before it
    // must not open them again over the result page.
    void returnClosesTheSuggestions()
    {
        auto *list = m_window->findChild<SearchMusicHistoryList *>();
        QVERIFY(list);
        // Listens at the title bar's own request object, so the zero at the end means the pending
        // request was dropped, not merely that its answer was kept off the screen.
        QSignalSpy answers(m_title->suggestions(), &AssociateRequests::sAssociate);
        QLineEdit *edit = m_title->searchEdit();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("demo mix"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        // The typing pause plus 600 ms: long enough for a request that was still pending to go out
        // and be answered, which would reopen the list.
        TRY_VERIFY_AND_HOLD(!list->isVisible(), AssociateRequests::kTypingPauseMs + 600);
        QCOMPARE(answers.size(), 0);
    }

    void optionMenuMarksTheStoredLanguage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("marked");
        QTest::newRow("no file") << QByteArray() << "English";
        QTest::newRow("german") << QByteArray("de") << "Deutsch";
        QTest::newRow("traditional chinese") << QByteArray("zh-tw") << "中文繁體";
        // A valid language without a menu entry marks nothing, while the unknown "xx" below falls
        // back to English.
        QTest::newRow("swedish: no entry") << QByteArray("sv") << QString();
        // Text that is no language of ours reads as no stored language.
        QTest::newRow("not a language: English") << QByteArray("xx") << "English";
    }

    void optionMenuMarksTheStoredLanguage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, marked);
        // Removed first, so the "no file" row doesn't read what an earlier row left behind.
        QFile::remove(ShellFixture::languageFile());
        if (!stored.isEmpty()) {
            QFile file(ShellFixture::languageFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        QAbstractButton *option = m_title->findChild<QAbstractButton *>(QStringLiteral("title_optbtn"));
        // init() built the window before this file was written, so the mark has to be worked out
        // when the menu is opened, not when the window is made.
        option->click();
        QMenu *menu = m_title->optionMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        // A second click must reuse the first menu. The pointer comparison and the count of one
        // child rule out a new menu for each opening.
        option->click();
        QCOMPARE(m_title->optionMenu(), menu);
        QCOMPARE(m_title->findChildren<QMenu *>(QStringLiteral("option_menu")).size(), 1);

        QMenu *languages = menu->findChild<QMenu *>(QStringLiteral("option_menu_lang"));
        QStringList labels;
        QStringList marks;
        for (QAction *action : languages->actions()) {
            if (action->isSeparator())
                continue;
            labels.append(action->text());
            // An icon is what marks the current language; entries without one are plain.
            if (action->icon().isNull())
                continue;
            marks.append(action->text());
        }
        QCOMPARE(labels,
                 (QStringList { "English", "Italiano", "Deutsch", "Français", "Português", "Polski", "Español",
                                "日本語", "한국어", "中文简体", "中文繁體" }));
        // An empty expected label means no mark at all, as for Swedish, not an entry with an empty
        // text.
        QCOMPARE(marks, marked.isEmpty() ? QStringList() : QStringList { marked });
        QCOMPARE(languages->style()->pixelMetric(QStyle::PM_SmallIconSize), 12);
        QStringList entries;
        // Separators become "-", so one comparison covers the entries, their order and the lines
        // between them.
        for (QAction *action : menu->actions())
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(entries, (QStringList { "Language", "-", "Settings", "-", "Help Center", "-", "Check for Updates", "-",
                                         "About" }));
        menu->hide();
    }

    // Both menus wear the program's style sheet: white rows, the row under the pointer tinted with the accent (not
    // the base style's dark highlight) with its text and the current language's mark still plain to see on it.
    void optionMenusWearTheProgramsLook_data()
    {
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("marked");
        QTest::newRow("option menu") << "option_menu" << "Settings" << "About" << false;
        QTest::newRow("languages") << "option_menu_lang" << "English" << "Deutsch" << true;
    }

    void optionMenusWearTheProgramsLook()
    {
        QFETCH(QString, menuName);
        QFETCH(QString, highlighted);
        QFETCH(QString, plain);
        QFETCH(bool, marked);
        QVERIFY(ProgramStyle::apply());
        m_title->findChild<QAbstractButton *>(QStringLiteral("title_optbtn"))->click();
        QMenu *menu = m_title->optionMenu();
        if (menuName != menu->objectName()) {
            // The language menu is a child of the option menu and is opened directly at its upper
            // right corner, without a pointer hovering over the entry.
            menu = menu->findChild<QMenu *>(menuName);
            menu->popup(m_title->optionMenu()->geometry().topRight());
        }
        QTRY_VERIFY(menu->isVisible());
        QAction *active = actionNamed(menu, highlighted);
        // Highlights the row as the pointer would, with no mouse involved, so the picture shows
        // one tinted row and one plain row.
        menu->setActiveAction(active);
        const QImage picture = menu->grab().toImage();
        const QRect activeRow = menu->actionGeometry(active);
        const QRect plainRow = menu->actionGeometry(actionNamed(menu, plain));
        // Sampled 4 pixels in from the right edge at half height, where the background is expected
        // rather than text or a mark.
        const QColor tint = picture.pixelColor(activeRow.right() - 4, activeRow.center().y());
        QCOMPARE(picture.pixelColor(plainRow.right() - 4, plainRow.center().y()), QColor(Qt::white));
        // Accepts a light blue only: (220, 235, 255) passes, white fails because its red is 255,
        // and a dark highlight fails on blue.
        QVERIFY2(tint.blue() > 245 && tint.red() > 200 && tint.red() < 245, qPrintable(tint.name()));
        // Text and mark: the darkest and the most accent-blue pixels of the row stand out from the tint.
        double darkest = 1.0;
        int accent = 0;
        for (int x = activeRow.left(); x <= activeRow.right(); ++x) {
            for (int y = activeRow.top(); y <= activeRow.bottom(); ++y) {
                const QColor pixel = picture.pixelColor(x, y);
                // Lightness runs from 0 to 1, and the search starts at white. Readable text must
                // bring it below 0.35.
                darkest = qMin(darkest, pixel.lightnessF());
                // Counts strong blue pixels. The tint itself can't count, as its red was just
                // checked to be above 200 and a mark pixel needs red below 120.
                accent += pixel.blue() > 200 && pixel.red() < 120 ? 1 : 0;
            }
        }
        QVERIFY2(darkest < 0.35, qPrintable(QString::number(darkest)));
        // Works both ways: the current language's row needs more than four such pixels, and the
        // plain option row may not have more than four.
        QCOMPARE(accent > 4, marked);
        m_title->optionMenu()->hide();
    }

    void choosingALanguageSavesAndTellsThePages()
    {
        m_title->findChild<QAbstractButton *>(QStringLiteral("title_optbtn"))->click();
        QMenu *languages = m_title->optionMenu()->findChild<QMenu *>(QStringLiteral("option_menu_lang"));
        // Starts logging before the choice, so the scripts run by the trigger are among those
        // checked below.
        const BridgeScriptLog log(CefBridge::instance());
        for (QAction *action : languages->actions()) {
            if (action->text() == QStringLiteral("Español"))
                action->trigger();
        }
        QFile file(ShellFixture::languageFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("es"));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("es"));
        QCOMPARE(CefBridge::instance()->language(), QStringLiteral("es"));
        const auto ran = log.scripts();
        // Compared letter for letter, quotes included, and only as a script sent to the home
        // content view.
        QVERIFY(ran.contains(qMakePair(CefBridge::homeContentView,
                                       QStringLiteral("window.gtagClientEvent(\"es\", \"language\", 'surface')"))));
        // An empty language code falls back to English instead of leaving Spanish in place.
        m_title->onUseLang(QString());
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("en"));
    }

    // One choice: the file, the translation, the pages and one analytics event, and the title bar's texts taken
    // again in their own contexts. Resizes afterwards write nothing, send nothing and run no script.
    void languageChoiceRetranslatesOnce()
    {
        TestHttpServer &server = m_fixture.harness().server();
        sendAnalyticsTo(server);
        auto *login = m_title->findChild<QAbstractButton *>(QStringLiteral("title_login2btn"));
        auto *restore = m_title->findChild<QAbstractButton *>(QStringLiteral("title_resbtn"));
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        // Still the plain text although the marking translator is installed. So the marked texts
        // below come from the language choice and not from the installation.
        QCOMPARE(login->text(), QStringLiteral("Login"));
        const BridgeScriptLog log(CefBridge::instance());
        m_title->findChild<QAbstractButton *>(QStringLiteral("title_optbtn"))->click();
        for (QAction *action :
             m_title->optionMenu()->findChild<QMenu *>(QStringLiteral("option_menu_lang"))->actions()) {
            if (action->text() == QLatin1String("Deutsch"))
                action->trigger();
        }
        m_title->optionMenu()->hide();
        // The translator puts the context before the text. The two contexts differ, TitleWd for
        // the button and MainTitleWd for the tooltip, so each text must be looked up under its
        // own.
        QCOMPARE(login->text(), QStringLiteral("TitleWd|Login"));
        QCOMPARE(restore->toolTip(), makeRichLabelText(QStringLiteral("MainTitleWd|Restore")));
        QCoreApplication::removeTranslator(&marking);
        QFile file(ShellFixture::languageFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("de"));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("de"));
        QStringList scripts;
        for (const auto &entry : log.scripts())
            scripts << entry.second;
        QVERIFY(scripts.contains(QStringLiteral("window.languageChange (\"de\");")));
        // The event is posted over HTTP and arrives later, hence the wait. The count is checked
        // again after the resizes.
        QTRY_COMPARE(germanChoices(server), 1);

        // With the file gone, any write during the resizes shows up as the file coming back, even
        // if it held the same language.
        QFile::remove(ShellFixture::languageFile());
        const int scriptsBefore = log.scripts().size();
        LanguageProbe probe;
        // Twenty sizes, from 1034 x 661 to 1224 x 680. File, notifications, scripts and events are
        // then each checked for no change, with 300 ms left for a delayed write.
        for (int step = 1; step <= 20; ++step)
            m_window->resize(1024 + 10 * step, 660 + step);
        TRY_VERIFY_AND_HOLD(!QFile::exists(ShellFixture::languageFile()), 300);
        QCOMPARE(probe.changes, 0);
        QCOMPARE(log.scripts().size(), scriptsBefore);
        QCOMPARE(germanChoices(server), 1);
        QCOMPARE(m_title->height(), 48);
        QVERIFY(m_title->width() >= 1024);
    }

    // Logged out the log-in button shows, logged in the user button, whose account card stays on the screen.
    void accountAreaFollowsTheLogIn()
    {
        auto *login = m_title->findChild<QAbstractButton *>(QStringLiteral("title_login2btn"));
        auto *user = m_title->findChild<QAbstractButton *>(QStringLiteral("title_userbtn"));
        QVERIFY(login->isVisibleTo(m_title) && !user->isVisibleTo(m_title));
        QVERIFY(m_fixture.logIn(QStringLiteral("ann@mail.example")));
        QVERIFY(!login->isVisibleTo(m_title) && user->isVisibleTo(m_title));

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Leaves the window's right edge 200 pixels past the screen: on a screen 1920 wide, a
        // window 1024 wide goes to x = 1096 and ends at 2120. A card placed simply under the
        // button could then stick out.
        m_window->move(screen.width() - m_window->width() + 200, 0);
        user->click();
        // A guarded pointer, because the card deletes itself some time after close(); the wait
        // below relies on it turning null.
        QPointer<UcNormalLicense> card = m_title->findChild<UcNormalLicense *>();
        QVERIFY(card && card->isVisible());
        QVERIFY2(card->frameGeometry().right() <= screen.width(), qPrintable(QString::number(card->x())));
        card->close();
        QTRY_VERIFY(card.isNull());

        User::instance()->logout();
        QVERIFY(login->isVisibleTo(m_title) && !user->isVisibleTo(m_title));
    }

    void resizingLeavesTheLanguageAlone()
    {
        QFile::remove(ShellFixture::languageFile());
        LanguageProbe probe;
        // One hundred widths, 1024 to 1123, each a resize of its own, so a single stray save or
        // notification among them is enough to fail.
        for (int width = 1024; width < 1124; ++width)
            m_window->resize(width, 660);
        QVERIFY(!QFile::exists(ShellFixture::languageFile()));
        QCOMPARE(probe.changes, 0);
    }

    void newLinkIsOfferedOnce()
    {
        QVERIFY(!redPointShown(m_title));
        // Longer than one 500 ms tick, so the watch has looked at the start link at least once and
        // passed it over.
        QTest::qWait(700);
        QVERIFY2(m_offered.isEmpty(), "a link on the clipboard at start was offered");

        const QString copied = link(QStringLiteral("new"));
        // The blanks and the line break must be gone from the dialog's text, which is compared
        // with the bare link.
        setClipboardText(QStringLiteral("  ") + copied + QStringLiteral("\n"));
        QTRY_COMPARE_WITH_TIMEOUT(m_offered.size(), 1, kPatienceMs);
        QCOMPARE(m_offered.first(), copied);
        // 1100 ms covers two more ticks with the same clipboard, in which the link must not be
        // offered again.
        TRY_COMPARE_AND_HOLD(m_offered.size(), 1, 1100);
        QVERIFY(!redPointShown(m_title));
    }

    void noAutoPopupOnlyLightsTheDot()
    {
        // Switched on after init() built the window, so the setting must be read when the
        // clipboard is looked at.
        Config::instance()->setPasteUrlNoAutoClipboard(true);
        setClipboardText(link(QStringLiteral("quiet")));
        QTRY_VERIFY_WITH_TIMEOUT(redPointShown(m_title), kPatienceMs);
        TRY_VERIFY_AND_HOLD(m_offered.isEmpty(), 600);
        QVERIFY(redPointShown(m_title));
        // The paste button's dialog handles the links; the dot goes off at the next tick.
        m_title->findChild<QAbstractButton *>(QStringLiteral("title_pasteBtn"))->click();
        // Needs no waiting: click() returns only after the dialog has closed, and m_dialogWatch
        // has noted its text by then.
        QCOMPARE(m_offered, QStringList { link(QStringLiteral("quiet")) });
        QTRY_VERIFY_WITH_TIMEOUT(!redPointShown(m_title), kPatienceMs);
    }

    // Every opening of the dialog takes the clipboard's link: after a link was sent for download (its row may wait
    // for a busy site), after the dialog was closed with its cross, and a new one.
    void everyOpeningTakesTheClipboardsLink()
    {
        // Keeps the timer from opening dialogs of its own, so each entry in m_offered belongs to
        // one click below.
        Config::instance()->setPasteUrlNoAutoClipboard(true);
        // The shared watch always rejects. It is stopped so that the local timer alone decides
        // between accept and reject through send.
        m_dialogWatch.stop();
        bool send = true;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<PasteUrlDialog *>(widget);
                if (dialog && dialog->isVisible()) {
                    m_offered.append(dialog->urlText());
                    send ? dialog->accept() : dialog->reject();
                }
            }
        });
        answer.start(20);
        auto *pasteButton = m_title->findChild<QAbstractButton *>(QStringLiteral("title_pasteBtn"));
        const QString sent = link(QStringLiteral("sent"));
        setClipboardText(sent);
        // Five openings: the first, two that each follow a sent link, one that follows a rejected
        // dialog, and one with a new link. That gives the old link four times and then the fresh
        // one.
        pasteButton->click();
        pasteButton->click();
        send = false;
        pasteButton->click();
        pasteButton->click();
        const QString fresh = link(QStringLiteral("fresh"));
        setClipboardText(fresh);
        pasteButton->click();
        // Started before the comparison, because a failing QCOMPARE leaves the test at once and
        // the following tests need the watch.
        m_dialogWatch.start(20);
        QCOMPARE(m_offered, (QStringList { sent, sent, sent, sent, fresh }));
    }

    void nothingWhileAPasteDialogIsOpen()
    {
        m_dialogWatch.stop();
        {
            // Never shown: that the dialog exists is enough to hold the watch back. The braces end
            // its life before the second half of the test.
            PasteUrlDialog open;
            setClipboardText(link(QStringLiteral("during")));
            TRY_VERIFY_AND_HOLD(!redPointShown(m_title), 700);
        }
        m_dialogWatch.start(20);
        // The link was only held back, not used up: once the dialog is gone, a later tick still
        // offers it.
        QTRY_COMPARE_WITH_TIMEOUT(m_offered.size(), 1, kPatienceMs);
    }

    // The offer's dialog runs inside the timer's tick; the next ticks still answer a second start, and the watch
    // offers nothing more until the dialog has closed.
    void secondStartAnsweredWhileTheOfferIsOpen()
    {
        m_dialogWatch.stop();
        // A fresh key for each run, so no other running instance can hold the guard or answer the
        // request.
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        SingleInstance guard(key);
        QVERIFY(guard.tryAcquire());
        // The window gets a plain pointer to a local object, so it must be set back to null before
        // the guard goes out of scope.
        m_window->instanceMemory = &guard;
        QElapsedTimer sinceAsked;
        QPointer<PasteUrlDialog> offer;
        bool answered = false;
        bool done = false;
        int dialogs = 0;
        QTimer poll;
        // Works in two steps while the offer blocks the window's tick: first hide the window and
        // play the second start, then wait for the window to return. done stops later ticks from
        // counting or closing anything more.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (done)
                return;
            int open = 0;
            // Counts hidden dialogs too, since hiding the window takes the offer off the screen.
            // The highest number seen must stay 1 even though a second link was copied.
            for (QWidget *widget : QApplication::topLevelWidgets())
                open += qobject_cast<PasteUrlDialog *>(widget) ? 1 : 0;
            dialogs = qMax(dialogs, open);
            if (!offer) {
                offer = visibleTopLevel<PasteUrlDialog>();
                if (!offer)
                    return;
                // The window goes to the tray (its dialog with it); a second start asks for it back.
                m_window->hide();
                setClipboardText(link(QStringLiteral("second")));
                SingleInstance(key).signalRunningInstance();
                sinceAsked.start();
            } else if (m_window->isVisible() || sinceAsked.elapsed() > 2000) {
                answered = m_window->isVisible();
                done = true;
                offer->reject();
            }
        });
        poll.start(20);
        setClipboardText(link(QStringLiteral("first")));
        // Waits for the offer to be destroyed as well, not only rejected. The 5000 ms leave room
        // for the 2000 ms limit above.
        QTRY_VERIFY_WITH_TIMEOUT(done && !offer, 5000);
        poll.stop();
        m_window->instanceMemory = nullptr;
        QVERIFY(answered);
        // The request must also be used up, or it would bring the window back a second time.
        QVERIFY(!guard.isShowRequestPending());
        QCOMPARE(dialogs, 1);
        m_dialogWatch.start(20);
    }

    void unsupportedLinksAreNotOffered()
    {
        setClipboardText(QStringLiteral("see https://unsupported.example/page for more"));
        // A link is found in the text, but its site is not supported, so neither the dialog nor
        // the dot may appear in the tick this covers.
        TRY_VERIFY_AND_HOLD(m_offered.isEmpty(), 700);
        QVERIFY(!redPointShown(m_title));
    }

    void largeTextIsScannedOnce()
    {
        int asked = 0;
        // The callback counts the links put to the supported-site test, which makes the amount of
        // scanning visible.
        ClipboardWatch watch([&asked](const QString &url) {
            ++asked;
            return Grabhiveutil::instance()->isUrlInSupportedSites(url);
        });
        QString text;
        // Over five million characters, each link with a different number, so no two are equal and
        // a skipped repeat can't explain a low count.
        for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
            text += QStringLiteral("https://unsupported.example/item/%1 ").arg(i);
        setClipboardText(text);
        QCOMPARE(watch.state(), ClipboardWatch::State::New);
        QVERIFY(!watch.hasSupportedLink());
        const int firstScan = asked;
        QVERIFY(firstScan > 0);
        // The shortest entry, with number 0 and its blank, is 35 characters. A scan that stops at
        // the limit therefore finds fewer than scanLimit / 30 links, while a scan of the whole
        // text would go on beyond it.
        QVERIFY(firstScan < ClipboardWatch::scanLimit / 30);
        QVERIFY(watch.text().size() <= ClipboardWatch::scanLimit);
        // Stands for five timer ticks over an unchanged clipboard: the state stays New, but the
        // earlier result is reused and the count doesn't move.
        for (int tick = 0; tick < 5; ++tick) {
            QCOMPARE(watch.state(), ClipboardWatch::State::New);
            QVERIFY(!watch.hasSupportedLink());
        }
        QCOMPARE(asked, firstScan);
    }

private:
    // Builds a link to the local test server's /watch page. Different names give different links,
    // which is how the tests make the clipboard count as new.
    QString link(const QString &name)
    {
        return m_fixture.harness().url(QStringLiteral("/watch?v=") + name);
    }

    // Declared first and so destroyed last, after a window that might still be using its server.
    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
    // Owned by the window, found again in each init().
    MainTitleWd *m_title = nullptr;
    QTimer m_dialogWatch;
    QStringList m_offered;
};

// The test class is declared in this source file, so its moc output is included at the end, after
// the full class.
QTEST_MAIN(TestMainTitleWd)
#include "tst_maintitlewd.moc"
