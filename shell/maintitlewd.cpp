/*
 * Runs the main window's title bar: it turns typing, copied links and button clicks into searches,
 * dialogs and window commands. A search leaves as the searchKeyword signal, whether it comes from
 * the box or from a paste dialog. Suggestion requests go through m_suggestions, while
 * showAssociate(false) asks for the suggestion list to be closed. The option menu is built on its
 * first opening and its texts are refreshed on each language change. Window commands go to the
 * BaseDialog that resolveMainWindow finds above the title bar, so the bar must be created inside
 * one.
 */
#include "maintitlewd.h"

#include "account/ucnormallicense.h"
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/linkextraction.h"
#include "app/texthelpers.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "dialogs/translatehelpdialog.h"
#include "engine/grabhiveutil.h"
#include "home/pasteurldialog.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "shell/languageswitch.h"
#include "shell/optionlangstyle.h"
#include "update/upgradeentry.h"
#include "ui_maintitlewd.h"
#include "widgets/basedialog.h"
#include "widgets/focuslineedit.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace {

// The box is 420 pixels wide while it has the focus, when the paste area is hidden, and 240
// otherwise.
constexpr int kFocusedSearchWidth = 420;
constexpr int kSearchWidth = 240;
// The suggestion list is told to close this long after the box loses the focus, not at once.
constexpr int kHideSuggestionsMs = 200;
constexpr int kLanguageArea = 12;
const QRect kRedPointRect(19, 4, 8, 8);
const QPoint kPastePoint(50, 15);
// Added to the bottom left corner of the option button, so the menu opens 140 pixels further left
// and 30 lower.
const QPoint kOptionMenuOffset(-140, 30);

const char kEditionWord[] = "tunebrook";
const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kPasteBlue[] = "rgba(83, 170, 255, 1)";

QString windowButtonStyle(const QString &objectName, const QString &picture)
{
    return QStringLiteral("QPushButton#%1 {border: none; padding: 0px; border-radius:4px; background: transparent; "
                          "image: url(\":/image/title_tool/%3/%2@2x.png\"); } "
                          "QPushButton#%1:hover {image: url(\":/image/title_tool/%3/%2_hover@2x.png\"); } "
                          "QPushButton#%1:pressed {image: url(\":/image/title_tool/%3/%2_hover_main@2x.png\");}")
        .arg(objectName, picture, QLatin1String(kEditionWord));
}

} // namespace

// The shipped translations, in the menu's order; the labels are each language's own name.
const MainTitleWd::Language MainTitleWd::s_languages[] = {
    { "en", "English", "English" },       { "it", "Italiano", "Italian" },      { "de", "Deutsch", "German" },
    { "fr", "Français", "French" },       { "pt", "Português", "Portuguese" },  { "pl", "Polski", "Polish" },
    { "es", "Español", "Spanish" },       { "ja", "日本語", "Japanese" },       { "ko", "한국어", "Korean" },
    { "zh-cn", "中文简体", "Chinese_CN" }, { "zh-tw", "中文繁體", "Chinese_TC" },
};

MainTitleWd::MainTitleWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TitleWd)
    , m_mainWindow(parent)
    , m_clipboard([](const QString &url) { return Grabhiveutil::instance()->isUrlInSupportedSites(url); })
{
    // Comes first because onUseLang later uses CefBridge::instance().
    CefBridge::createInstance();
    m_ui->setupUi(this);
    setMouseTracking(true);
    // Lets eventFilter see the Tab key before the line edit handles it.
    m_ui->title_searchedit->installEventFilter(this);
    applyEditionLayout();
    applyButtonStyles();
    setCursor(Qt::ArrowCursor);
    // Sets the first state of the login and account buttons; the argument is ignored.
    onUserInfoUpdate(0);
    // Takes the clipboard's content at start as known, so checkClipboard reacts to what is copied
    // later.
    rememberClipboardUrls();
    m_ui->title_searchedit->setAttribute(Qt::WA_MacShowFocusRect, false);
    const QPixmap paste(QStringLiteral(":/image/nav_paste.png"));
    m_ui->title_pasteBtn->setNormalPixmap(paste);
    m_ui->title_pasteBtn->setPressedPixmap(paste);
    m_ui->title_pasteBtn->setHoverPixmap(paste);
    m_ui->title_pasteBtn->setDisabledPixmap(paste);
    QPalette palette = m_ui->title_searchedit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("#9C9C9C")));
    m_ui->title_searchedit->setPalette(palette);

    m_ui->appTitle->setText(AppInfo::instance()->appName());
    m_ui->label_logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(kEditionWord)));
    m_ui->appVersion->setText(AppInfo::instance()->version());
    if (AppInfo::instance()->hideUser())
        m_ui->title_login2btn->hide();

    connect(m_ui->title_pasteBtn, &QPushButton::clicked, this, &MainTitleWd::onPasteAndQuery);
    connect(m_ui->title_optbtn, &QPushButton::clicked, this, &MainTitleWd::onOptBtnClicked);
    connect(m_ui->title_minbtn, &QPushButton::clicked, this, &MainTitleWd::onMinBtnClicked);
    connect(m_ui->title_maxbtn, &QPushButton::clicked, this, &MainTitleWd::onMaxBtnClicked);
    connect(m_ui->title_resbtn, &QPushButton::clicked, this, &MainTitleWd::onResBtnClicked);
    connect(m_ui->title_closebtn, &QPushButton::clicked, this, &MainTitleWd::onCloseBtnClicked);
    // The bar starts with Maximise shown; onWindowShowState swaps the two buttons when the window
    // reports a change.
    m_ui->title_resbtn->hide();
    // The window's own buttons are for the mouse; Tab from the search box must never land on Minimise.
    for (QPushButton *button : { m_ui->title_minbtn, m_ui->title_maxbtn, m_ui->title_resbtn, m_ui->title_closebtn })
        button->setFocusPolicy(Qt::NoFocus);
    connect(m_ui->title_enterbtn, &QPushButton::clicked, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_ui->title_clearbtn, &QPushButton::clicked, this, &MainTitleWd::onClearSearchEdit);
    // textEdited fires for typing only, not for setText or clear, so text set by code asks for no
    // suggestions. The price is that setSearchText and onClearSearchEdit must update the clear
    // button themselves.
    connect(m_ui->title_searchedit, &QLineEdit::textEdited, this, &MainTitleWd::onSearchKeyword);
    connect(m_ui->title_searchedit, &QLineEdit::returnPressed, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_ui->title_searchedit, &FocusLineEdit::sFocus, this, &MainTitleWd::onSearchEditFocused);
    // Connected besides sFocus so that a click in a box that already has the focus asks for the
    // history again.
    connect(m_ui->title_searchedit, &FocusLineEdit::clicked, this, &MainTitleWd::onSearchEditFocused);
    connect(m_ui->title_searchedit, &FocusLineEdit::sUnfocus, this, &MainTitleWd::onSearchEditUnfocused);
    connect(m_ui->title_login2btn, &QPushButton::clicked, this, &MainTitleWd::sLoginBtnClicked);
    connect(m_ui->title_userbtn, &QPushButton::clicked, this, &MainTitleWd::onUserBtnClicked);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainTitleWd::onUserInfoUpdate);

    m_ui->title_clearbtn->hide();
    // The dialog is looked up once here. If the bar is created outside a BaseDialog, nothing is
    // connected and the Maximise and Restore buttons do not follow the window.
    if (BaseDialog *mainWindow = resolveMainWindow())
        connect(mainWindow, &BaseDialog::windowShowState, this, &MainTitleWd::onWindowShowState);
    // The option menu does not exist yet, so this fills only the bar's own texts and tooltips.
    onLanguageChanged();
    // Appended to the form's sheet rather than replacing it, so the form's other rules stay. Both
    // states get the same blue, which keeps the button from changing colour under the mouse.
    m_ui->title_pasteWidget->setStyleSheet(
        m_ui->title_pasteWidget->styleSheet()
        + QStringLiteral("QPushButton#title_pasteBtn { background: %1; color: %3;font-size:14px;font-weight:460;;}"
                         "QPushButton#title_pasteBtn:hover { background: %2; }")
              .arg(QLatin1String(kPasteBlue), QLatin1String(kPasteBlue), AppColor::instance()->navPasteButtonText()));
    m_ui->widget_4->hide();
}

MainTitleWd::~MainTitleWd()
{
    delete m_ui;
}

// Only one product name gets these sizes; with any other name the form's own layout stays.
void MainTitleWd::applyEditionLayout()
{
    if (AppInfo::instance()->appName() != QLatin1String("Dovrelle"))
        return;
    m_ui->widget_2->setFixedHeight(44);
    m_ui->appLogo->setFixedSize(44, 44);
    m_ui->label_logo->setFixedSize(44, 44);
    m_ui->horizontalLayout_4->setContentsMargins(6, 0, 16, 0);
    m_ui->horizontalLayout_3->setSpacing(4);
    m_ui->horizontalSpacer->changeSize(44, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void MainTitleWd::applyButtonStyles()
{
    const QList<QPair<QPushButton *, QString>> buttons {
        { m_ui->title_closebtn, QStringLiteral("nav_close") },  { m_ui->title_maxbtn, QStringLiteral("nav_max") },
        { m_ui->title_minbtn, QStringLiteral("nav_min") },      { m_ui->title_optbtn, QStringLiteral("nav_option") },
        { m_ui->title_resbtn, QStringLiteral("nav_restore") },
    };
    for (const auto &button : buttons) {
        // The selector is built from the button's object name, so renaming a button in the form
        // needs no change here.
        button.first->setStyleSheet(windowButtonStyle(button.first->objectName(), button.second));
        // The sheet's picture follows hover and press; the form's icon would stay drawn under it.
        button.first->setIcon(QIcon());
    }
}

// An empty engine version clears the tooltip, so an earlier version does not linger there.
void MainTitleWd::setVersionText(const QString &text, const QString &engineVersion)
{
    m_ui->appVersion->setText(text);
    m_ui->appVersion->setToolTip(engineVersion.isEmpty() ? QString()
                                                         : makeRichLabelText(tr("Download engine %1").arg(engineVersion)));
}

QLineEdit *MainTitleWd::searchEdit() const
{
    return m_ui->title_searchedit;
}

void MainTitleWd::onLanguageChanged()
{
    // Goes first because it writes the form's texts again; the lines after it then put their own
    // texts on top.
    m_ui->retranslateUi(this);
    // Looked up in the form's context "TitleWd"; tr() would search under MainTitleWd instead.
    m_ui->title_login2btn->setText(QCoreApplication::translate("TitleWd", "Login"));
    m_ui->title_pasteBtn->setToolTip(makeRichLabelText(tr("Paste URL")));
    m_ui->title_minbtn->setToolTip(makeRichLabelText(tr("Minimize")));
    m_ui->title_maxbtn->setToolTip(makeRichLabelText(tr("Maximize")));
    m_ui->title_resbtn->setToolTip(makeRichLabelText(tr("Restore")));
    m_ui->title_closebtn->setToolTip(makeRichLabelText(tr("Close")));
    retranslateOptionMenu();
}

// At most one of the two buttons is visible: login when logged out, account when logged in. Where
// the product hides the user area both stay hidden, whatever the login state.
void MainTitleWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    const bool hidden = AppInfo::instance()->hideUser();
    const bool loggedIn = User::instance()->isLoggedIn();
    m_ui->title_login2btn->setVisible(!hidden && !loggedIn);
    m_ui->title_userbtn->setVisible(!hidden && loggedIn);
}

// Search box

// The paste button hides while the search box has the focus, so Tab out of the box would pass it: it comes back
// first and takes the focus, the next stop in reading order.
bool MainTitleWd::eventFilter(QObject *watched, QEvent *event)
{
    // Only a plain Tab is taken over; with Shift or another modifier the key goes on to the normal
    // handling.
    if (watched == m_ui->title_searchedit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        // Must come before the visibility test, because the paste button's container is hidden
        // while the box has the focus.
        updateSearchEditWidth(false);
        if (m_ui->title_pasteBtn->isVisible() && (m_ui->title_pasteBtn->focusPolicy() & Qt::TabFocus)) {
            m_ui->title_pasteBtn->setFocus(Qt::TabFocusReason);
            // Consumes the key; passed on, it would move the focus one stop beyond the paste
            // button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Switches the box between its two layouts. The paste area and the wide box are never shown
// together, as one takes the room of the other.
void MainTitleWd::updateSearchEditWidth(bool focused)
{
    m_ui->title_pasteWidget->setVisible(!focused);
    m_ui->title_searchedit->setFixedWidth(focused ? kFocusedSearchWidth : kSearchWidth);
    // While the box has the focus, the clear and enter buttons refuse it, so clicking them does
    // not take it from the box and trigger the narrow layout. Otherwise both can be reached by
    // click and Tab.
    const Qt::FocusPolicy policy = focused ? Qt::NoFocus : Qt::StrongFocus;
    m_ui->title_clearbtn->setFocusPolicy(policy);
    m_ui->title_enterbtn->setFocusPolicy(policy);
}

void MainTitleWd::onSearchEditFocused()
{
    updateSearchEditWidth(true);
    m_suggestions.requestHistory();
}

void MainTitleWd::onSearchEditUnfocused()
{
    // The width changes at once and only the closing of the list waits. With this object as
    // context the timer does not fire after the title bar is gone.
    QTimer::singleShot(kHideSuggestionsMs, this, [this] { emit showAssociate(false); });
    updateSearchEditWidth(false);
}

void MainTitleWd::onSearchKeyword(QString txt)
{
    // Text of spaces alone shows no clear button, yet it is not empty for the test below.
    m_ui->title_clearbtn->setVisible(!txt.trimmed().isEmpty());
    if (txt.isEmpty()) {
        // Drops a request still waiting, so its reply cannot reopen the list for text that has
        // been deleted.
        m_suggestions.cancel();
        emit showAssociate(false);
        return;
    }
    // Suggestions follow the typing once it pauses, not every key.
    if (AppInfo::instance()->appName() != QLatin1String("Ospreyal"))
        m_suggestions.requestSuggestions(txt);
}

void MainTitleWd::onSearchEditReturnPressed()
{
    // A suggestion still on its way would open the list again over the results.
    m_suggestions.cancel();
    emit showAssociate(false);
    // Called directly because Enter does not itself move the focus away; it brings back the narrow
    // box and the paste button, even when there is nothing to search for.
    onSearchEditUnfocused();
    // Trims the ends and reduces inner runs of white space to one space: "  a   b " is searched as
    // "a b". The box keeps the text as typed.
    const QString keyword = m_ui->title_searchedit->text().simplified();
    if (keyword.isEmpty())
        return;
    GAnalytics *analytics = GAnalytics::instance();
    // Two events are sent for one search: the first says whether it was an address or keywords,
    // the second that it came from the header.
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search"), QStringLiteral("search_type"),
                         isValidUrl(keyword) ? QStringLiteral("url") : QStringLiteral("keywords"));
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search"), QStringLiteral("search_id"),
                         QStringLiteral("header"));
    emit searchKeyword(keyword);
}

void MainTitleWd::onClearSearchEdit()
{
    m_ui->title_searchedit->clear();
    // clear() does not emit textEdited, so onSearchKeyword does not run and the button has to be
    // hidden here.
    m_ui->title_clearbtn->hide();
}

// Shows a search started elsewhere. Giving up the focus keeps the box from staying in its wide,
// editing layout.
void MainTitleWd::onOtherSearchTextChanged(QString txt)
{
    setSearchText(txt);
    m_ui->title_searchedit->clearFocus();
}

void MainTitleWd::setSearchText(const QString &text)
{
    m_ui->title_searchedit->setText(text);
    m_ui->title_clearbtn->setVisible(!text.isEmpty());
    // setText leaves the cursor at the end, which would scroll a long address to its tail;
    // position 0 shows its beginning.
    if (isValidUrl(text))
        m_ui->title_searchedit->setCursorPosition(0);
}

// The signal goes out first and the text is set last, so the address ends up in the box even if a
// directly connected receiver changed the text.
void MainTitleWd::onSearchPlaylistUrl(QString url)
{
    emit searchKeyword(url);
    setSearchText(url);
}

// Clipboard and paste button

void MainTitleWd::setRedPointVisible(bool visible)
{
    m_ui->title_pasteBtn->setRedPointVisible(visible, kRedPointRect);
}

void MainTitleWd::rememberClipboardUrls()
{
    m_clipboard.remember();
}

// Called repeatedly by the main window. Nothing new, or an open paste dialog, turns the red point
// off. A new supported link turns it on and, unless the setting forbids it, opens the dialog with
// the link filled in.
void MainTitleWd::checkClipboard()
{
    // The dialog test also stops a second dialog: exec() below runs its own event loop, in which
    // this method can be called again.
    if (m_clipboard.state() != ClipboardWatch::State::New || PasteUrlDialog::isOpen()) {
        setRedPointVisible(false);
        return;
    }
    // New text without a supported link leaves the red point as it is.
    if (!m_clipboard.hasSupportedLink())
        return;
    setRedPointVisible(true);
    // With automatic opening turned off, the link is not remembered here, so the point can stay
    // lit until the user pastes or copies something else.
    if (Config::instance()->pasteUrlNoAutoClipboard())
        return;
    {
        // The block destroys the dialog before the event is sent and the clipboard is remembered.
        PasteUrlDialog dialog(resolveMainWindow());
        dialog.setUrlText(m_clipboard.text());
        connect(&dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
        dialog.exec();
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
                                      QStringLiteral("auto_popup"), QStringLiteral("1"));
    // Marks the link as handled after the dialog closes, whether or not it was searched, so the
    // next check does not offer it again.
    rememberClipboardUrls();
}

// The manual counterpart of checkClipboard. It opens whatever the clipboard holds, and fills in
// the text if it looks like an address, even from a site that is not supported.
void MainTitleWd::onPasteAndQuery()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("paste_url_button"));
    const QString text = m_clipboard.text();
    PasteUrlDialog dialog(resolveMainWindow());
    dialog.setPastePoint(m_ui->title_pasteBtn->mapToGlobal(kPastePoint));
    if (isUrlLike(text))
        dialog.setUrlText(text);
    connect(&dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    connect(&dialog, &PasteUrlDialog::sShowSettingPage, this, &MainTitleWd::sShowSettingPage);
    // centreOnMainWindow computes with the dialog's width and height, so the size has to be
    // settled before it and before the dialog is shown.
    dialog.adjustSize();
    centreOnMainWindow(&dialog);
    dialog.exec();
    // A link the user has just seen in the dialog should not light the red point again.
    rememberClipboardUrls();
}

// Works in the main window's coordinates and then maps to the screen: a 400 by 300 dialog over a
// 1000 by 700 window starts at (300, 200) inside it. Without a main window the dialog keeps its
// position.
void MainTitleWd::centreOnMainWindow(QWidget *dialog)
{
    QWidget *mainWindow = resolveMainWindow();
    if (!mainWindow)
        return;
    const QPoint topLeft(mainWindow->width() / 2 - dialog->width() / 2,
                         mainWindow->height() / 2 - dialog->height() / 2);
    dialog->move(mainWindow->mapToGlobal(topLeft));
}

// Option menu and languages

void MainTitleWd::onOptBtnClicked()
{
    qDebug() << "opt btn clicked\n";
    if (!m_optionMenu)
        buildOptionMenu();
    // Done on each opening, not in buildOptionMenu, because the language can change after the menu
    // was built.
    markCurrentLanguage();
    // geometry() is relative to the button's parent, which is why the point is mapped to the
    // screen through title_syswd and not through the button.
    const QPoint corner = m_ui->title_optbtn->geometry().bottomLeft() + kOptionMenuOffset;
    m_optionMenu->popup(m_ui->title_syswd->mapToGlobal(corner));
}

// Runs once. The actions start without text, and retranslateOptionMenu at the end fills them in,
// so the wording lives in one place for both building and language changes.
void MainTitleWd::buildOptionMenu()
{
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));
    m_languageMenu = new QMenu(m_optionMenu);
    m_languageMenu->setObjectName(QStringLiteral("option_menu_lang"));
    auto *languageStyle = new OptionLangStyle;
    // setStyle does not take ownership of a style; the parent makes the style go away with the
    // menu.
    languageStyle->setParent(m_languageMenu);
    m_languageMenu->setStyle(languageStyle);
    m_languageMenu->setIcon(QIcon(QStringLiteral(":/image/opt_lang@2x.png")));
    m_languageMenu->setStyleSheet(
        m_languageMenu->styleSheet()
        + QStringLiteral("QMenu#option_menu_lang::item:checked { height: 33px; background: %1; font-size: 14px; "
                         "font-family: 'Open Sans'; font-weight: 400; color: %3; }"
                         "QMenu#option_menu_lang::item:checked:hover { background: %2; }")
              .arg(AppColor::instance()->menuHelpTranslate(), AppColor::instance()->menuHelpTranslateHover(),
                   QLatin1String(kAccent)));
    for (const Language &language : s_languages) {
        // The list is still empty for the first language, so separators stand between entries and
        // none at the top.
        if (!m_languageActions.isEmpty())
            m_languageMenu->addSeparator();
        QAction *action = m_languageMenu->addAction(QString::fromUtf8(language.label));
        // The code stored here is what markCurrentLanguage compares with the stored language.
        action->setData(QString::fromLatin1(language.code));
        // The lambda can keep a reference because s_languages is a static table that outlives the
        // menu.
        connect(action, &QAction::triggered, this, [this, &language] { chooseLanguage(language); });
        m_languageActions.append(action);
    }
    m_settingsAction = new QAction(QIcon(QStringLiteral(":/image/opt_settings@2x.png")), QString(), this);
    connect(m_settingsAction, &QAction::triggered, this, &MainTitleWd::onOpenSettingPage);
    m_helpAction = new QAction(QIcon(QStringLiteral(":/image/opt_help@2x.png")), QString(), this);
    connect(m_helpAction, &QAction::triggered, this, &MainTitleWd::onOpenHelpCenter);
    m_updateAction = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), QString(), this);
    connect(m_updateAction, &QAction::triggered, this, &MainTitleWd::onOptCheckUpdate);
    m_aboutAction = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), QString(), this);
    connect(m_aboutAction, &QAction::triggered, this, &MainTitleWd::onOptAbout);
    m_optionMenu->addMenu(m_languageMenu);
    for (QAction *action : { m_settingsAction, m_helpAction, m_updateAction, m_aboutAction }) {
        m_optionMenu->addSeparator();
        m_optionMenu->addAction(action);
    }
    retranslateOptionMenu();
}

void MainTitleWd::retranslateOptionMenu()
{
    // onLanguageChanged calls this from the constructor on, before the menu was ever opened. The
    // language entries are left out, as each keeps its own name in every interface language.
    if (!m_optionMenu)
        return;
    m_languageMenu->setTitle(tr("Language"));
    m_settingsAction->setText(tr("Settings"));
    m_helpAction->setText(tr("Help Center"));
    m_updateAction->setText(tr("Check for Updates"));
    m_aboutAction->setText(AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(AppInfo::instance()->appName())
                                                               : tr("About"));
}

QString MainTitleWd::shownLanguage()
{
    // English is stored as an empty code; a code the menu does not offer marks no entry.
    const QString code = StoragePath::instance()->uiLanguage();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// The mark is an icon, set on the matching entry and cleared on all the others, so the previous
// language loses its mark.
void MainTitleWd::markCurrentLanguage()
{
    const QString current = shownLanguage();
    const QIcon checked(QStringLiteral(":/image/opt_lang_checked@2x.png"));
    for (QAction *action : qAsConst(m_languageActions))
        action->setIcon(action->data().toString() == current ? checked : QIcon());
}

// Only a choice from the menu is reported under the language's analytics name; a direct call of
// onUseLang does not send this event.
void MainTitleWd::chooseLanguage(const Language &language)
{
    onUseLang(QString::fromLatin1(language.code));
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                                      QStringLiteral("language_id"), QString::fromLatin1(language.analyticsName));
}

void MainTitleWd::onUseLang(QString lan)
{
    // An empty code means English, so onUseLang("") and onUseLang("en") do the same.
    const QString code = lan.isEmpty() ? QStringLiteral("en") : lan;
    switchUiLanguage(code);
    CefBridge::instance()->sendGtagClientEvent(kLanguageArea, code);
}

void MainTitleWd::onOpenSettingPage()
{
    emit sShowSettingPage();
}

void MainTitleWd::onOpenHelpCenter()
{
    Pages::instance()->gotoHelp();
}

void MainTitleWd::onOptCheckUpdate()
{
    qDebug() << "[MainTitleWd::onOptCheckUpdate]";
    // window() passes the top-level window around the bar, not the bar itself.
    UpgradeEntry::openUpgradeChecking(window());
}

void MainTitleWd::onHelpTranslateDialog()
{
    TranslateHelpDialog dialog(nullptr);
    dialog.exec();
}

void MainTitleWd::onOptAbout()
{
    Pages::instance()->openAboutDialog();
}

// Window buttons

BaseDialog *MainTitleWd::resolveMainWindow()
{
    QWidget *widget = m_mainWindow;
    while (widget && !qobject_cast<BaseDialog *>(widget))
        widget = widget->parentWidget();
    // If no dialog was found, null is stored and later calls return null too, so the parent given
    // to the constructor must already be inside the dialog. The QPointer also turns null when the
    // dialog is destroyed.
    m_mainWindow = widget;
    return qobject_cast<BaseDialog *>(widget);
}

void MainTitleWd::onMaxBtnClicked()
{
    // One call serves both directions. The buttons are not swapped here but in onWindowShowState,
    // once the window reports its new state.
    if (BaseDialog *mainWindow = resolveMainWindow())
        mainWindow->maximizedOrNormalWindow();
}

void MainTitleWd::onResBtnClicked()
{
    onMaxBtnClicked();
}

void MainTitleWd::onMinBtnClicked()
{
    if (BaseDialog *mainWindow = resolveMainWindow())
        mainWindow->showMinimized();
}

void MainTitleWd::onCloseBtnClicked()
{
    if (BaseDialog *mainWindow = resolveMainWindow())
        mainWindow->close();
}

void MainTitleWd::resizeEvent(QResizeEvent *event)
{
    // An open menu stands at a fixed place on the screen and would not follow its button when the
    // bar changes width.
    if (m_optionMenu && m_optionMenu->isVisible())
        m_optionMenu->hide();
    QWidget::resizeEvent(event);
}

void MainTitleWd::onWindowShowState(bool showmax)
{
    m_ui->title_maxbtn->setVisible(!showmax);
    m_ui->title_resbtn->setVisible(showmax);
}

void MainTitleWd::onUserBtnClicked()
{
    // A fresh card on every click shows the current account; it frees itself when it closes.
    auto *card = new UcNormalLicense(this);
    connect(card, &UcNormalLicense::sChangePwd, this, &MainTitleWd::sChangePwd);
    QPushButton *button = m_ui->title_userbtn;
    // The position is in screen coordinates: 160 pixels left of the button and 10 below its lower
    // edge.
    card->move(button->mapToGlobal(QPoint(0, 0)) + QPoint(-160, button->height() + 10));
    card->show();
    // Measured after show(), when the window frame can be counted in. With an available width of
    // 1920 and a right edge at 1990 the overflow is 70, and the card moves 70 pixels left; at zero
    // or below it stays.
    const int overflow = card->frameGeometry().right() - QGuiApplication::primaryScreen()->availableGeometry().width();
    if (overflow > 0)
        card->move(card->x() - overflow, card->y());
}
