/*
 * Runs the program's home page: a search box with source buttons and a suggestion list, banner
 * areas, and an embedded web page below them. Search input leaves through signals, and the
 * engine's suggestion replies are matched to their request by id. The embedded page goes through
 * stages: its address is resolved, an http server is probed, and the view is made once the probe
 * has passed and the widget is visible. A missing address, a failed probe or a failed load shows
 * the Retry panel, and m_contentFailed then keeps that panel up and the banner area hidden until a
 * page loads. Banners come from the ad item or from the configured list, which share one area.
 */
#include "musichomepage.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/jsontext.h"
#include "app/productconfig.h"
#include "app/qreplytimeout.h"
#include "app/searchsources.h"
#include "app/shellhelpers.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/webviewfactory.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/parsefailure.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "platform/busystatus.h"
#include "remote/appurl.h"
#include "search/searchmusichistorylist.h"
#include "services/user.h"
#include "ui_musichomepage.h"
#include "widgets/picturefetcher.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFocusProbeMs = 100;
constexpr int kFocusOutMs = 200;
constexpr int kHistoryChoiceFocusMs = 500;
constexpr int kTipRuns = 2;
constexpr int kSmallContent = 1000;
constexpr int kHistoryGap = 5;
constexpr int kSourceSpacing = 16;
constexpr int kContentProbeTimeoutMs = 15000;
// HTTP statuses from 400 up are errors: 200 passes, 404 and 503 do not.
constexpr int kFirstErrorStatus = 400;
const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kEditionWord[] = "tunebrook";

const char kSourceButtonStyle[]
    = "QPushButton{font-size: 14px;color:rgba(92, 92, 92, 1);background: %1;border-radius:8px;}"
      "QPushButton:hover{font-size: 14px; color:#fff;background:rgba(16, 20, 23, 1);border-radius:8px;}"
      "QPushButton:checked{font-size: 14px;color:#fff; background:rgba(16, 20, 23, 1);border-radius:8px;}";
// %1 is the border colour and %2 the text colour. The sheet is set on a parent widget, so the id
// selector confines the rules to the search box.
const char kSearchEditStyle[]
    = "QLineEdit#homeSearchEdit { background: #FFFFFF; border: 2px solid %1; box-shadow: 0px 6px 10px 0px #1C8DFC; "
      "border-radius: 24px; font-size: 14px;  padding: 0 82px 0 22px; color:%2}";
const char kAnchorText[] = "<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" style=\"color: "
                           "%3;text-decoration: underline;\">%2</a></span>";

// Picks the site by the program's name, and with it the set of source buttons; a name not tested
// here gets SiteYoutube.
int editionSiteType()
{
    const QString name = AppInfo::instance()->appName();
    if (name == QLatin1String("Ospreyal"))
        return Search::SiteTiktok;
    if (name == QLatin1String("Larkwen"))
        return Search::SiteFenwix;
    return Search::SiteYoutube;
}

void sendEvent(const char *event)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(event));
}

} // namespace

MusicHomePage::MusicHomePage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::MusicHomePage)
{
    // Comes first, because the code further down reaches the bridge through CefBridge::instance().
    CefBridge::createInstance();
    m_ui->setupUi(this);
    // Among widgets of one parent, each raise goes on top of the one before, so the order of this
    // list is the stacking order.
    for (QWidget *widget : { static_cast<QWidget *>(m_ui->homeInputWd), m_ui->homeAdWd,
                             static_cast<QWidget *>(m_ui->homeNetworkWd), m_ui->homeBlockWd, m_ui->widget_7,
                             m_ui->widget_tip, static_cast<QWidget *>(m_ui->bannerLab) })
        widget->raise();
    m_ui->homeNetworkWd->hide();
    // The Retry panel takes the height the window has left under the search box, not a fixed one.
    m_ui->verticalLayout_column->setStretchFactor(m_ui->homeNetworkWd, 1);
    m_ui->homeAdWd->hide();
    m_ui->widget_4->hide();
    m_ui->label_how_text->setStyleSheet(
        QStringLiteral("border: 0; font-size: 14px;font-weight:460; color: %1;").arg(QStringLiteral("#797979")));
    // Appended, so the form's own rules stay. The arg call applies to the added part alone and
    // leaves any percent sign in the existing sheet untouched.
    m_ui->widget_2->setStyleSheet(m_ui->widget_2->styleSheet()
                                  + QString::fromLatin1(kSearchEditStyle)
                                        .arg(QString::fromLatin1(kAccent), QStringLiteral("#333333")));
    // Typed text reads in the text colour; only the hint stays grey.
    QPalette palette = m_ui->homeSearchEdit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("#9C9C9C")));
    m_ui->homeSearchEdit->setPalette(palette);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();
    m_ui->homeSearchBtn->setIcon(
        QIcon(QStringLiteral(":/image/home_search@2x_%1.png").arg(QString::fromLatin1(kEditionWord))));
    QTimer::singleShot(kFocusProbeMs, this, [this] {
        // A box the user already clicked into keeps the focus: on a busy machine this runs late.
        if (window()->focusWidget() == m_ui->homeSearchEdit)
            return;
        // Focus is given and taken back at once, so the box ends up without it.
        m_ui->homeSearchEdit->setFocus();
        m_ui->homeSearchEdit->clearFocus();
    });
    buildSourceButtons(editionSiteType());
    m_ui->bannerLab->setOpenExternalLinks(true);
    m_ui->bannerLab->hide();
    connect(m_ui->bannerLab, &StdLabel::sClicked, this, [] { sendEvent("ad_click_home_anchor"); });
    updateSitesTitle();
    connectForm();
    connectServices();
    createHistoryList();
    auto *shadow = new QGraphicsDropShadowEffect(m_ui->homeSearchEdit);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setOffset(2, 4);
    m_ui->homeSearchEdit->setGraphicsEffect(shadow);
    hideNetworkError();
    connect(m_ui->homeSitesBlockWd, &MusicHomeSitesBlockWd::sShowNetworkError, this, &MusicHomePage::showNetworkError);
    connect(m_ui->homeSitesBlockWd, &MusicHomeSitesBlockWd::sHideNetworkError, this, &MusicHomePage::hideNetworkError);
    countTipRun();
    CefBridge *bridge = CefBridge::instance();
    connect(bridge, &CefBridge::sContentsSizeChanged, this, &MusicHomePage::onContentsSizeChanged);
    connect(bridge, &CefBridge::sPageScrolled, this, &MusicHomePage::onPageScrolled);
    m_ui->homeSitesBlockWd->hide();
    // Runs once the panels and connections are set up, since an empty address calls
    // onContentLoadError right here. The banners come after it because they read m_contentFailed:
    // a banner placed now stays hidden if the content has already failed.
    createWebContent();
    loadHomeBanners();
}

MusicHomePage::~MusicHomePage()
{
    // Frees the struct of pointers; the widgets themselves are children of this page and go with
    // it.
    delete m_ui;
}

void MusicHomePage::connectForm()
{
    Ui::MusicHomePage *ui = m_ui;
    connect(ui->homeSearchEdit, &FocusLineEdit::sFocus, this, &MusicHomePage::onSearchEditFocusIn);
    connect(ui->homeSearchEdit, &FocusLineEdit::clicked, this, &MusicHomePage::onSearchEditFocusIn);
    connect(ui->homeSearchEdit, &FocusLineEdit::sUnfocus, this, &MusicHomePage::onSearchEditFocusOut);
    // textEdited fires for the user's edits and not for setText, so text put in by the program
    // does not ask the engine for suggestions.
    connect(ui->homeSearchEdit, &QLineEdit::textEdited, this, &MusicHomePage::onSearchEditTextChange);
    connect(ui->homeSearchEdit, &QLineEdit::returnPressed, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(ui->homeSearchBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(ui->homeSearchBtn, &Button::sEnter, this, &MusicHomePage::onSearchBtnEnter);
    connect(ui->homeSearchBtn, &Button::sLeave, this, &MusicHomePage::onSearchBtnLeave);
    connect(ui->homeSearchClearBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditClearPressed);
    ui->homeSearchClearBtn->hide();
    connect(ui->homeHowToDownloadBtn, &StdWidget::sClicked, this, &MusicHomePage::onHomeHowToDownloadBtnClicked);
    connect(ui->popularSitesLabel, &StdWidget::sClicked, this, &MusicHomePage::onPopularSitesLabelClicked);
    connect(ui->homeNetworkWd, &NetworkError::sRetry, this, &MusicHomePage::onRetry);
    connect(ui->homeAdPic, &StdLabel::sClicked, this, &MusicHomePage::onAdPicClicked);
    connect(ui->howToDownloadTip, &StdLabel::sClicked, this, &MusicHomePage::onHowToDownloadTipClicked);
}

void MusicHomePage::connectServices()
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sAssociate, this, &MusicHomePage::onAssociate);
    connect(engine, &Grabhiveutil::sAssociateHistory, this, &MusicHomePage::onAssociateHistory);
    Search *search = Search::instance();
    connect(search, &Search::sSearchKeyword, this, &MusicHomePage::onUpdateEditTextChange);
    connect(search, &Search::sSearchTypeChange, this, &MusicHomePage::onSearchTypeChange);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &MusicHomePage::onAdInfoUpdate);
    Config *config = Config::instance();
    connect(config, &Config::sShowAdWidget, this, &MusicHomePage::onAdInfoUpdate);
    connect(config, &Config::sHideHomeAdultChange, this, &MusicHomePage::onHideHomeAdultChange);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MusicHomePage::onUserInfoUpdate);
}

void MusicHomePage::createHistoryList()
{
    m_historyList = new SearchMusicHistoryList(this);
    // The list must not take the focus from the search box: showSuggestions drops a reply when the
    // box is without it, and losing it hides the list.
    m_historyList->setFocusPolicy(Qt::NoFocus);
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, this, &MusicHomePage::onHistorySearchText);
    connect(m_historyList, &SearchMusicHistoryList::sKillSearchText, this, &MusicHomePage::onKillSearchText);
    m_historyList->hide();
}

// The tip counts program runs, not clicks: it shows in the first two.
void MusicHomePage::countTipRun()
{
    Config *config = Config::instance();
    const int runs = config->firstTimeShowHomeHowToDownloadTooltip();
    // From a stored count of 0, the first run stores 1 and the second stores 2, both with the tip
    // left showing; the third reads 2, hides the tip and writes nothing more.
    if (runs >= kTipRuns)
        m_ui->widget_tip->hide();
    else
        config->setFirstTimeShowHomeHowToDownloadTooltip(runs + 1);
}

// Source buttons

QString MusicHomePage::currentSearchSource() const
{
    // The answer is empty before the buttons are built, and also when no button is checked, as
    // when no entry's key equals the default one.
    if (!m_sourceGroup || !m_sourceGroup->checkedButton())
        return QString();
    return m_sourceGroup->checkedButton()->property("key").toString();
}

QString MusicHomePage::checkedSourceName() const
{
    if (!m_sourceGroup || !m_sourceGroup->checkedButton())
        return QString();
    return m_sourceGroup->checkedButton()->text();
}

void MusicHomePage::clearSourceButtons()
{
    if (m_sourceLayout) {
        // takeAt hands the item over, so it is deleted here. The layout does not own the buttons:
        // they are detached and deleted once control is back in the event loop. The stretches at
        // both ends have no widget, so for them just the item goes.
        while (QLayoutItem *item = m_sourceLayout->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                widget->setParent(nullptr);
                widget->deleteLater();
            }
            delete item;
        }
        // A widget refuses a second layout while it has one, so the old one must be gone before
        // buildSourceButtons calls setLayout.
        delete m_sourceLayout;
        m_sourceLayout = nullptr;
    }
    m_sourceButtons.clear();
}

void MusicHomePage::buildSourceButtons(int siteType)
{
    clearSourceButtons();
    m_searchSiteType = siteType;
    QString defaultKey;
    // The call fills defaultKey, which is compared below to choose the button that starts out
    // checked.
    const QList<SearchSourceEntry> entries = keywordSearchSources(searchSourceArray(), siteType, defaultKey);
    if (m_sourceGroup)
        m_sourceGroup->deleteLater();
    m_sourceLayout = new QHBoxLayout;
    m_sourceGroup = new QButtonGroup(this);
    m_sourceGroup->setExclusive(true);
    // Stretches on both sides centre the row over the search box, whatever the number of sources.
    m_sourceLayout->addStretch();
    const QString style = QString::fromLatin1(kSourceButtonStyle).arg(QStringLiteral("rgba(241, 244, 248, 1)"));
    for (const SearchSourceEntry &entry : entries) {
        auto *button = new QPushButton(entry.second, m_ui->widget_8);
        button->setProperty("key", entry.first);
        button->setCheckable(true);
        // Three buttons at their least width take 3 * 76 + 2 * 16 = 260 pixels with the gaps
        // between them.
        button->setMinimumSize(76, 30);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(style);
        button->setChecked(entry.first == defaultKey);
        m_sourceGroup->addButton(button);
        m_sourceLayout->addWidget(button);
        m_sourceButtons.append(button);
    }
    m_sourceLayout->addStretch();
    m_sourceLayout->setSpacing(kSourceSpacing);
    m_sourceLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->widget_8->setLayout(m_sourceLayout);
    if (AppInfo::instance()->appName() == QLatin1String("Ospreyal"))
        m_ui->widget_8->hide();
    // buttonClicked comes from clicks and not from setChecked, so the default choice above does
    // not reach onButtonGroupChange.
    connect(m_sourceGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &MusicHomePage::onButtonGroupChange);
}

void MusicHomePage::onButtonGroupChange(QAbstractButton *btn)
{
    const QString key = btn->property("key").toString();
    Search *search = Search::instance();
    // The type is set before the signal, because directly connected slots run inside the emit.
    search->setSearchType(key);
    emit search->sChangeSearchType(m_searchSiteType, key);
}

void MusicHomePage::onSearchTypeChange(QString searchType)
{
    if (m_sourceGroup) {
        // Silences the group's signals alone; its exclusive rule still works, so checking one
        // button unchecks the previous one. A type that no button carries leaves the choice as it
        // was.
        const QSignalBlocker blocker(m_sourceGroup);
        for (QPushButton *button : qAsConst(m_sourceButtons)) {
            if (button->property("key").toString() == searchType) {
                button->setChecked(true);
                break;
            }
        }
    }
    // Types outside this list are not counted; "Shorts" gives search_source_YT_Shorts_click.
    static const QStringList counted { QStringLiteral("Videos"), QStringLiteral("Music"), QStringLiteral("Shorts") };
    if (counted.contains(searchType))
        GAnalytics::instance()->sendEvent(QStringLiteral("search_source_YT_%1_click").arg(searchType));
}

void MusicHomePage::updateSitesTitle()
{
    if (AppInfo::instance()->appName() == QLatin1String("Clipwell"))
        m_ui->popularSitesLabel_1->setText(tr("Browse on YouTube"));
}

// Search box

void MusicHomePage::onSearchEditFocusIn()
{
    // Keeps the id of the latest request, so onAssociateHistory can drop the reply to an earlier
    // one.
    m_historyId = Grabhiveutil::instance()->associateHistory();
}

void MusicHomePage::onUpdateEditTextChange(QString txt)
{
    m_ui->homeSearchEdit->setText(txt);
    // setText does not emit textEdited, so onSearchEditTextChange does not run and the clear
    // button has to be updated here.
    m_ui->homeSearchClearBtn->setVisible(!txt.isEmpty());
}

void MusicHomePage::onSearchEditTextChange(QString txt)
{
    // Spaces alone count as empty for the clear button but not for the test below: " " hides the
    // button and still sends a request, whose reply showSuggestions then drops.
    m_ui->homeSearchClearBtn->setVisible(!txt.trimmed().isEmpty());
    if (txt.isEmpty()) {
        m_historyList->hide();
        return;
    }
    m_associateId = Grabhiveutil::instance()->associate(txt);
}

void MusicHomePage::onKillSearchText(QString)
{
    // Puts the focus back in the box, so that a pending onSearchEditFocusOut check finds it there
    // and leaves the list open.
    m_ui->homeSearchEdit->setFocus();
}

void MusicHomePage::onSearchEditFocusOut()
{
    // The wait gives a click on the list time to arrive before the list goes. The focus is tested
    // when the timer fires, so a box that has regained it keeps its list.
    QTimer::singleShot(kFocusOutMs, this, [this] {
        if (!m_ui->homeSearchEdit->hasFocus())
            m_historyList->hide();
    });
}

void MusicHomePage::searchFor(const QString &text)
{
    // Set before both signals, whose direct receivers run at once and may start the search.
    Search::instance()->setSearchType(checkedSourceName());
    emit searchKeywordOrUrl(text);
    emit updateSearchKeyWord(text);
}

void MusicHomePage::onSearchEditReturnPressed()
{
    // Outer spaces go and inner runs shrink to one: "  a   b " is searched as "a b", and a box of
    // blanks starts no search.
    const QString text = m_ui->homeSearchEdit->text().simplified();
    if (!text.isEmpty()) {
        sendEvent("search_home");
        searchFor(text);
    }
    // Hides the list after the delay, provided the box has lost the focus by then.
    onSearchEditFocusOut();
}

void MusicHomePage::onSearchBtnEnter() {}

void MusicHomePage::onSearchBtnLeave() {}

void MusicHomePage::onSearchEditClearPressed()
{
    // clear does not emit textEdited either, so the button is hidden by hand and the empty keyword
    // is announced explicitly.
    m_ui->homeSearchEdit->clear();
    m_ui->homeSearchClearBtn->hide();
    emit updateSearchKeyWord(QString());
}

void MusicHomePage::onHistorySearchText(QString text)
{
    m_ui->homeSearchEdit->setText(text);
    searchFor(text);
    // Moving the focus to the page takes it from the box. If the box still had it, the focus-out
    // timer then hides the list, about 500 + 200 = 700 ms after the choice.
    QTimer::singleShot(kHistoryChoiceFocusMs, this, [this] { setFocus(); });
}

void MusicHomePage::onAssociate(int callbackId, QString jsonString)
{
    // Typing "a" and then "ab" makes two requests; m_associateId holds the second, so a late reply
    // to "a" is ignored.
    if (callbackId == m_associateId)
        showSuggestions(jsonString, false);
}

void MusicHomePage::onAssociateHistory(int callbackId, QString jsonString)
{
    if (callbackId == m_historyId)
        showSuggestions(jsonString, true);
}

void MusicHomePage::showSuggestions(const QString &jsonString, bool isHistory)
{
    FocusLineEdit *edit = m_ui->homeSearchEdit;
    // Replies arrive later than their request, so the focus is checked now: a user who has moved
    // on gets no list.
    if (QApplication::focusWidget() != edit)
        return;
    // The box may have been emptied while a suggestion request was under way. History is meant for
    // an empty box and passes.
    if (edit->text().simplified().isEmpty() && !isHistory)
        return;
    QJsonArray array;
    // A reply that does not parse, or that holds no entries, leaves the list as it was.
    if (parseJsonArray(jsonString, array) != 0 || array.isEmpty())
        return;
    QStringList texts;
    for (const QJsonValue &value : qAsConst(array))
        texts.append(value.toString());
    m_historyList->showHistory(isHistory, texts);
    // A list already on screen just takes the new texts; it is positioned when it goes from hidden
    // to shown.
    if (m_historyList->isVisible())
        return;
    // The list is a child of the page, so the box's lower left corner is converted to page
    // coordinates. For a box 48 high, the list starts 53 pixels below the box's top.
    const QPoint corner = edit->mapTo(this, QPoint(0, edit->height() + kHistoryGap));
    m_historyList->setGeometry(corner.x(), corner.y(), edit->width(), m_historyList->height());
    m_historyList->show();
    m_historyList->raise();
}

void MusicHomePage::onHomeHowToDownloadBtnClicked()
{
    emit sHomeHowToDownload();
}

void MusicHomePage::onHowToDownloadTipClicked()
{
    m_ui->widget_tip->hide();
}

void MusicHomePage::onPopularSitesLabelClicked()
{
    emit Pages::instance()->sBrowseFirstPage();
}

// Network error and adult content

void MusicHomePage::onHidePorn()
{
    Config *config = Config::instance();
    if (config->showAdult())
        config->setShowAdult(false);
    hideNetworkError();
}

void MusicHomePage::showNetworkError() {}

void MusicHomePage::hideNetworkError()
{
    // A home content that could not load keeps its Retry panel whoever else asks.
    if (m_contentFailed)
        return;
    m_ui->homeNetworkWd->hide();
    m_ui->homeNetworkWd->hideLoading();
    m_ui->homeBlockWd->show();
}

void MusicHomePage::onHideHomeAdultChange()
{
    hideNetworkError();
}

// Embedded content

void MusicHomePage::createWebContent()
{
    // Stays hidden until a height is known, from the page itself or from the fallback timer
    // started next. The timer also runs when the address is empty, but applyDefaultContentsSize
    // does nothing once m_contentFailed is set.
    m_ui->cef_view_wid->hide();
    QTimer::singleShot(kContentSizeFallbackMs, this, &MusicHomePage::applyDefaultContentsSize);
    m_contentUrl = CefBridge::instance()->pageUrl(CefBridge::homeContentView);
    // Without an address there is nothing to wait for: the panel offers Retry at once.
    if (m_contentUrl.isEmpty()) {
        onContentLoadError();
        return;
    }
    reachContent();
}

// The content's server is asked before a view is made: a view starts the browser's processes, which a program
// without that server (offline, the server down) would start only to show the network error. Only the page will do:
// an answer that is not it (busy, an error status) is a failure, and the server is asked again no sooner than it
// named. The view is made once the page is shown as well.
void MusicHomePage::reachContent()
{
    const QUrl url(m_contentUrl);
    // The prefix covers https too. An address with another scheme has no web server to ask, so it
    // counts as reachable.
    if (!url.scheme().startsWith(QLatin1String("http"))) {
        onContentReachable();
        return;
    }
    // The address is captured by value because the turn may come after this method has returned.
    AskTurns::askAtTurn(this, url, [this, url] { probeContent(url); });
}

void MusicHomePage::probeContent(const QUrl &url)
{
    if (!m_contentProbe)
        m_contentProbe = new QNetworkAccessManager(this);
    // HEAD fetches the headers without the body, which is enough to learn the status.
    QNetworkReply *reply = m_contentProbe->head(QNetworkRequest(url));
    // Marks the reply it aborts, so that a silent server is told from a network that is away.
    new QReplyTimeout(reply, kContentProbeTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // A reply belongs to its receiver and must not be deleted inside its own finished signal;
        // deleteLater keeps it readable for the rest of this slot.
        reply->deleteLater();
        const AskTurns::Cause cause = AskTurns::instance()->settle(reply);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Three ways to fail: settle names a cause, the status is 400 or more, or no HTTP status
        // came (0) and the reply carries an error. A plain 200 passes, while a 404 fails even when
        // the cause is None.
        if (cause != AskTurns::Cause::None || status >= kFirstErrorStatus
            || (status == 0 && reply->error() != QNetworkReply::NoError)) {
            qInfo() << "[MusicHomePage] the home content's server did not serve the page:" << status
                    << reply->errorString();
            onContentLoadError(status, cause);
            return;
        }
        onContentReachable();
    });
}

// The words that fit why the page did not come: a busy server, a silent one, an error status; a server that cannot
// be reached keeps the network texts.
NetworkError::Message MusicHomePage::failureMessage(int status, AskTurns::Cause cause)
{
    if (cause == AskTurns::Cause::Unreachable || (cause == AskTurns::Cause::None && status == 0))
        return nullptr;
    // Returns a function and not finished words, so tr runs whenever the panel calls it and uses
    // the language of that moment.
    return [status, cause] {
        const QString title = tr("The home page could not load");
        if (cause == AskTurns::Cause::Silent)
            return qMakePair(title, ParseFailure::text(ParseFailure::kTimedOutCode));
        if (cause == AskTurns::Cause::Busy)
            return qMakePair(title, ParseFailure::text(status));
        // What remains is a status without a special cause: 404 gives "The server answered with
        // error 404."
        return qMakePair(title, tr("The server answered with error %1.").arg(status));
    };
}

void MusicHomePage::onContentReachable()
{
    // Remembered because the probe may pass while the page is hidden; showEvent then makes the
    // view.
    m_contentReachable = true;
    if (isVisible())
        createWebView();
}

void MusicHomePage::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Runs at every show; createWebView returns at once when the view exists, so repeats change
    // nothing.
    if (m_contentReachable)
        createWebView();
}

// Only a program with a browser context gets a view; the page works without one, its content left empty.
void MusicHomePage::createWebView()
{
    // This guard keeps the connections and the layout below to a single run; a later Retry
    // navigates the same view.
    if (m_webView || !QCefContext::instance())
        return;
    CefBridge *bridge = CefBridge::instance();
    m_webView = WebViewFactory::create(m_contentUrl, CefBridge::homeContentView, m_ui->cef_view_wid);
    m_webView->setPageId(bridge->nextPageId(false));
    connect(m_webView, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
    connect(m_webView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    connect(m_webView, &QCefView::loadError, this, [this] { onContentLoadError(); });
    // The browser shows a server's error page as any other: an error status is a failure here.
    connect(m_webView, &QCefView::loadEnd, this, [this](int status) {
        // 200 goes on as loaded and 503 as a failure, marked Busy if BusyStatus counts it so.
        // Status 0 is passed on as not ok, so it does not take down a Retry panel already showing.
        if (status >= kFirstErrorStatus)
            onContentLoadError(status, BusyStatus::isBusy(status) ? AskTurns::Cause::Busy : AskTurns::Cause::None);
        else
            onContentLoaded(status != 0);
    });
    auto *layout = new QVBoxLayout(m_ui->cef_view_wid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    // Registered after the signals are connected, so the bridge's slots are in place before it
    // starts working with the view.
    bridge->registerViewEx(m_webView);
}

void MusicHomePage::onContentLoadError(int status, AskTurns::Cause cause)
{
    qInfo() << "[MusicHomePage] the home content could not be loaded";
    m_contentFailed = true;
    // Without this, the next showEvent would make a view from an outdated probe; a new probe has
    // to pass first.
    m_contentReachable = false;
    m_ui->homeNetworkWd->setMessage(failureMessage(status, cause));
    m_ui->cef_view_wid->hide();
    m_ui->homeBlockWd->hide();
    // The banner steps aside so that Retry shows without scrolling.
    m_ui->homeAdWd->hide();
    // The failure may follow a Retry, so the panel's loading state is ended before it is shown
    // again.
    m_ui->homeNetworkWd->hideLoading();
    m_ui->homeNetworkWd->show();
}

void MusicHomePage::onContentLoaded(bool ok)
{
    // An ordinary first load stops here, as there is no failure to undo; the view is then shown by
    // the size report.
    if (!ok || !m_contentFailed)
        return;
    // Cleared before the next call, because hideNetworkError returns early while the flag is set.
    m_contentFailed = false;
    hideNetworkError();
    m_ui->homeAdWd->setVisible(m_bannerPlaced);
    // If no height has come yet, the view stays hidden and onContentsSizeChanged shows it.
    if (m_contentSizeReceived)
        m_ui->cef_view_wid->show();
}

void MusicHomePage::onRetry()
{
    // Resolved anew, because the earlier address may have been empty.
    m_contentUrl = CefBridge::instance()->pageUrl(CefBridge::homeContentView);
    if (m_contentUrl.isEmpty()) {
        onContentLoadError();
        return;
    }
    // The server is asked again at its turn, by the probe before any view, or by the view that failed.
    if (!m_webView) {
        // After a failed probe the whole path runs again: probe, view, load. The panel stays until
        // onContentLoaded reports success, not merely until the probe passes.
        reachContent();
        return;
    }
    // The lambda reads m_contentUrl when the turn comes, so the address of the latest Retry is the
    // one opened.
    AskTurns::askAtTurn(this, QUrl(m_contentUrl), [this] { m_webView->navigateToUrl(m_contentUrl); });
}

void MusicHomePage::applyDefaultContentsSize()
{
    // A height from the page wins over the fallback, and a failed page needs none, since its view
    // is hidden.
    if (m_contentSizeReceived || m_contentFailed)
        return;
    // The call clears m_heightIsDefault, so the flag has to be set after it and not before.
    onContentsSizeChanged(CefBridge::homeContentView, QSizeF(0, kDefaultContentHeight));
    // A stand-in until the page tells its own height, however late that comes.
    m_heightIsDefault = true;
}

void MusicHomePage::onContentsSizeChanged(int pageId, QSizeF size)
{
    qDebug() << "content" << size;
    // The bridge's signal carries a page id; sizes of other pages must not resize this block.
    if (pageId != CefBridge::homeContentView)
        return;
    m_contentSizeReceived = true;
    m_contentSize = size;
    // During a failure the size is noted but the view stays hidden; onContentLoaded shows it
    // later.
    if (!m_contentFailed)
        m_ui->cef_view_wid->show();
    const int height = static_cast<int>(size.height());
    // The block grows freely but does not shrink for every smaller report. With a block 2400 high,
    // 1800 is ignored, 2600 is applied, and 900 is applied for being under kSmallContent. Right
    // after the fallback height any value is taken, so 1800 would count then.
    if (m_heightIsDefault || height > m_ui->homeBlockWd->height() || height < kSmallContent)
        m_ui->homeBlockWd->setMinimumHeight(height);
    m_heightIsDefault = false;
}

void MusicHomePage::onPageScrolled(int direction, int)
{
    QScrollBar *bar = m_ui->scrollArea->verticalScrollBar();
    // A negative direction raises the value and so moves down the page; setValue keeps the result
    // within the bar's range.
    bar->setValue(bar->value() + (direction < 0 ? kScrollStep : -kScrollStep));
}

// Language

void MusicHomePage::onLanguageChangedNotify()
{
    onLanguageChanged();
}

void MusicHomePage::onLanguageChanged()
{
    // Puts back the form's own texts, so the texts set in code have to be set again after it.
    m_ui->retranslateUi(this);
    m_ui->howToDownloadTip->setText(tr("Get a quick start guide"));
    Ad *ad = Ad::instance();
    if (ad->hasAdData())
        ad->adsJson();
    updateSitesTitle();
    hideNetworkError();
}

void MusicHomePage::resizeEvent(QResizeEvent *) {}

// Advertisements

void MusicHomePage::onUserInfoUpdate(int)
{
    onAdInfoUpdate();
}

void MusicHomePage::onAdInfoUpdate()
{
    const AdItemPtr item = Ad::instance()->adItem(QStringLiteral("Home"));
    if (!item)
        return;
    // Stored even if the configured banners are in use, because onAdPicClicked opens this item.
    m_adItem = item;
    // With this switch on, loadHomeBanners fills the banner area, and the ad item must not
    // overwrite it.
    if (AppUrl::instance()->homePageAd().value(QLatin1String("show")).toBool())
        return;
    if (item->showBanner) {
        // The three-argument arg fills the places in one pass. Chained calls would take a "%20"
        // inside the address for a place marker.
        m_ui->bannerLab->setText(QString::fromLatin1(kAnchorText)
                                     .arg(item->bannerUrl, item->bannerText, QString::fromLatin1(kAccent)));
        m_ui->bannerLab->show();
        sendEvent("ad_view_home_anchor");
        return;
    }
    if (item->newProductBannerUrl.isEmpty()) {
        placeAdPicture(item, item->picturePath);
        sendEvent("ad_view_home_banner");
        return;
    }
    placeAdPicture(item, item->newProductBannerUrl);
    m_ui->bannerLab->hide();
}

// The picture is centred in the column: X is the whole side margin when the width follows the column.
void MusicHomePage::placeAdPicture(const AdItemPtr &item, const QString &picturePath)
{
    const int column = m_ui->widget->width();
    // Width 0 means the column less x: in a column of 1000 with x = 40 the picture is 960 wide and
    // starts at 20. A set width of 600 starts at 200, and x is not used.
    const int width = item->width != 0 ? item->width : column - item->x;
    m_ui->homeAdPic->setGeometry((column - width) / 2, item->y, width, item->height);
    m_ui->homeAdPic->setPixmap(PictureFetcher::readFile(picturePath, 0));
    m_ui->homeAdWd->setFixedHeight(item->y + item->height);
    // Offline the banner waits until the content is back, so that Retry shows without scrolling.
    m_bannerPlaced = true;
    m_ui->homeAdWd->setVisible(!m_contentFailed);
}

void MusicHomePage::onAdPicClicked()
{
    sendEvent("ad_click_home_banner");
    if (m_adItem)
        Ad::openItem(*m_adItem);
}

void MusicHomePage::placeConfigBanner(StdLabel *label, int index, const QJsonObject &entry, const QPixmap &picture)
{
    const int w = entry.value(QLatin1String("w")).toInt();
    const int h = entry.value(QLatin1String("h")).toInt();
    label->setGeometry(entry.value(QLatin1String("x")).toInt(), entry.value(QLatin1String("y")).toInt(), w, h);
    // The picture is fitted inside w by h without distortion: one of 400 by 100 in a slot of 200
    // by 100 becomes 200 by 50.
    label->setPixmap(picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->show();
    // Events count from 1, so index 0 reports ad_view_home_banner1.
    const QString number = QString::number(index + 1);
    GAnalytics::instance()->sendEvent(QStringLiteral("ad_view_home_banner") + number);
    // loadHomeBanners can place the same label again after a download; without this, one click
    // would open the address once per placement.
    disconnect(label, &StdLabel::sClicked, nullptr, nullptr);
    const QString url = entry.value(QLatin1String("url")).toString();
    connect(label, &StdLabel::sClicked, this, [url, number] {
        openUrlInBrowser(url);
        GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_home_banner") + number);
    });
}

void MusicHomePage::loadHomeBanners()
{
    const QJsonObject config = AppUrl::instance()->homePageAd();
    // A slot shows only once a picture is placed in it, never as an empty box.
    m_ui->homeAdPic_2->hide();
    m_ui->homeAdPic_3->hide();
    if (!config.value(QLatin1String("show")).toBool())
        return;
    m_pendingBannerDownloads = 0;
    m_bannersFetched = 0;
    const QJsonArray entries = config.value(QLatin1String("arry")).toArray();
    StdLabel *const labels[] = { m_ui->homeAdPic_2, m_ui->homeAdPic_3 };
    PictureFetcher *fetcher = PictureFetcher::instance();
    QStringList missing;
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString source = entry.value(QLatin1String("converUrl")).toString();
        const QPixmap picture = fetcher->cached(source);
        if (picture.isNull()) {
            // An address used by several entries is fetched once, which keeps the pending count
            // equal to the number of fetches.
            if (!missing.contains(source))
                missing.append(source);
            continue;
        }
        // There are two labels, so entries from the third on place no picture.
        if (i < 2)
            placeConfigBanner(labels[i], i, entry, picture);
        // Every entry with a cached picture sets the area's height, so the last of them decides: h
        // = 100 and y = 10 give 110.
        m_ui->homeAdWd->setFixedHeight(entry.value(QLatin1String("h")).toInt()
                                       + entry.value(QLatin1String("y")).toInt());
        m_bannerPlaced = true;
        m_ui->homeAdWd->setVisible(!m_contentFailed);
    }
    // The next batch starts only when this one brought a picture: a picture that keeps failing is not asked for
    // again and again.
    m_pendingBannerDownloads = missing.size();
    // The pending count is already complete here, so a callback that runs during this loop cannot
    // bring it to zero before the last fetch.
    for (const QString &source : qAsConst(missing)) {
        // A banner is shown at its own size: read whole, within the readers' pixel cap.
        fetcher->fetchScaled(source, 0, this, [this](const QPixmap &picture) {
            if (!picture.isNull())
                ++m_bannersFetched;
            // With two missing pictures, one of which fails, the count goes 2, 1, 0 with one
            // fetched, so the banners are laid out again. That pass asks for the failed one once
            // more; if it fails again, nothing was fetched and the chain ends.
            if (--m_pendingBannerDownloads == 0 && m_bannersFetched > 0)
                loadHomeBanners();
        });
    }
}
