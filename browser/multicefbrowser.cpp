/*
 * Runs one browser tab: an address line with history buttons, the web view, a floating download
 * button with its panel, and an error page over the view. Requests go through openUrl and the
 * button slots to the CefBridge; answers come back as signals with a page id, and the tab takes
 * just those matching m_pageId. The parse button, the sign-in hint and the check for the maker's
 * pages all work from m_currentUrl. Button, tip and panel live on an outer widget, so the tab
 * shows, hides, places and deletes them by hand.
 */
#include "multicefbrowser.h"

#include "ui_multicefbrowser.h"

#include "app/hivetranslatormanage.h"
#include "app/sitelinks.h"
#include "app/texthelpers.h"
#include "browser/cef/qcefpage.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/webparsewd.h"
#include "data/config.h"
#include "data/pages.h"
#include "engine/pastedlinks.h"
#include "remote/appurl.h"
#include "widgets/arrowwidget.h"
#include "widgets/ballwd.h"
#include "widgets/networkerror.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kStartPage = 1;
constexpr int kTabPage = 0x8000;
constexpr int kShakeDelayMs = 5000;
constexpr int kShakeMs = 2500;
constexpr int kShakeAmplitude = 12;
constexpr int kHintDelayMs = 3000;
// The style sheet in applyParseButtonStyle rounds the corners by 28px, half of this; change both
// together to keep the button a circle.
constexpr int kButtonSide = 56;
constexpr int kButtonRightGap = 66;
constexpr int kButtonBottomOverhang = 15;
constexpr int kTipHeight = 90;
constexpr int kTipRise = 45;
constexpr int kBallX = 162;
constexpr int kBallY = 320;
constexpr int kPanelWidth = 538;
constexpr int kPanelHeight = 475;
constexpr int kPanelGap = 15;
// Goes into Qt style sheets and, through kSignInHint, into the CSS of a web page, so it needs a
// notation that both read.
const char kAccent[] = "rgba(28, 141, 252, 1)";
// Becomes part of image file names for the help and download buttons; another value needs
// resources of that name.
const char kEdition[] = "tunebrook";

// Fills the site's sign-in control with a hint bubble. Texts arrive as string literals; no outside font is loaded.
const char kSignInHint[] = R"JS(
(function (message, accent, label, tiktok) {
    var controls = tiktok
        ? document.querySelectorAll('[id*="header-login-button"]')
        : Array.prototype.filter.call(document.querySelectorAll('a[aria-label][href]'), function (a) {
              return a.getAttribute('href').indexOf('/ServiceLogin') >= 0;
          });
    Array.prototype.forEach.call(controls, function (control) {
        var width = control.getBoundingClientRect().width;
        var tip = document.createElement('div');
        tip.textContent = message;
        tip.style.cssText = 'position:absolute;display:block;top:48px;right:-13px;width:210px;'
            + 'padding:20px 24px 24px 20px;color:#fff;border-radius:8px;text-align:center;word-break:break-word;'
            + 'white-space:normal;font:400 14px/24px Poppins,sans-serif;';
        tip.style.background = accent;
        var button = document.createElement('button');
        button.textContent = label;
        button.style.cssText = 'display:block;margin:16px auto 0;padding:6px 20px;background:#fff;border:none;'
            + 'border-radius:4px;font:500 14px/16px Poppins,sans-serif;cursor:pointer;height:28px;min-width:88px;';
        button.style.color = accent;
        var arrow = document.createElement('div');
        arrow.style.cssText = 'position:absolute;top:-6px;width:0;height:0;border-left:6px solid transparent;'
            + 'border-right:6px solid transparent;';
        arrow.style.right = (width / 2) + 'px';
        arrow.style.borderBottom = '6px solid ' + accent;
        tip.appendChild(button);
        tip.appendChild(arrow);
        control.style.position = 'relative';
        control.appendChild(tip);
    });
})(%1, %2, %3, %4);
)JS";

// Fills in the default port, so that an https address without a port equals one that spells out
// 443. Other schemes fall back to 80.
int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

MultiCefBrowser::MultiCefBrowser(CefViewWidget *view, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MultiCefBrowser)
    , m_view(view)
{
    m_ui->setupUi(this);
    auto *layout = new QVBoxLayout(m_ui->cef_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    if (view) {
        layout->addWidget(view);
        m_pageId = view->pageId();
    }
    // Children of the tab would be clipped to its rectangle, and the button hangs 15 pixels below
    // it. So they go on the parent's parent where there is one, else on the parent.
    QWidget *page = parent && parent->parentWidget() ? parent->parentWidget() : parent;
    m_tip = new ArrowWidget(page);
    m_tip->setDirection(ArrowWidget::Right);
    m_tip->hide();
    m_tip->setText(tr("Click here to download music & video"));

    m_parseButton = new QPushButton(page);
    m_parseButton->setObjectName(QStringLiteral("link_parsebtn"));
    m_parseButton->setGeometry(504, 290, kButtonSide, kButtonSide);
    m_parseButton->setCursor(Qt::PointingHandCursor);
    m_parseButton->hide();
    m_parseButton->setProperty("state", QStringLiteral("download"));
    // Kept as the source text, not the translation, so that it can be translated anew when the
    // language changes.
    m_parseTooltip = QStringLiteral("Fast Download button");
    m_parseButton->setToolTip(makeRichLabelText(tr("Fast Download button")));

    // Kept out of the layout of cef_wd so that it can cover the view; showErrorPage and
    // resizeEvent size it by hand.
    m_errorPage = new NetworkError(m_ui->cef_wd);
    m_errorPage->hide();
    connect(m_errorPage, &NetworkError::sRetry, this, &MultiCefBrowser::onReload);
    if (view) {
        connect(view, &QCefView::loadError, this, [this](int code, const QString &, const QString &) {
            m_loadFailed = true;
            showErrorPage(true, QCefView::isCertificateError(code) ? PageError::Certificate : PageError::Network);
        });
        connect(view, &QCefView::renderProcessTerminated, this, [this] { showErrorPage(true, PageError::Ended); });
        connect(view, &QCefView::loadStart, this, [this] { m_loadFailed = false; });
    }

    m_ui->link_dw_containwd->setStyleSheet(m_ui->link_dw_containwd->styleSheet()
                                           + QStringLiteral("QPushButton#link_helpbtn:hover { background: %1; }")
                                                 .arg(QLatin1String(kAccent)));
    m_ui->link_helpbtn->setStyleSheet(
        QStringLiteral("QPushButton#link_helpbtn { background: transparent; "
                       "border-image: url(:/image/sites_tabs_help_%1.png); }"
                       "QPushButton#link_helpbtn:hover { background: %2; }")
            .arg(QLatin1String(kEdition), QLatin1String(kAccent)));

    m_ui->llink_input->setStyleSheet(
        QStringLiteral("QLineEdit#llink_input { border: 1px solid #DFE5EA; border-radius: 11px; background: #F5F7FA; "
                       "padding: 0 10px; font-size: 13px; color: #333333; }"
                       "QLineEdit#llink_input:focus { border-color: %1; background: #FFFFFF; }")
            .arg(QLatin1String(kAccent)));

    connect(m_ui->link_helpbtn, &QPushButton::clicked, this, &MultiCefBrowser::showHelp);
    connect(m_ui->link_prebtn, &QPushButton::clicked, this, &MultiCefBrowser::onBack);
    connect(m_ui->link_forwardkbtn, &QPushButton::clicked, this, &MultiCefBrowser::onForward);
    connect(m_ui->link_refreshbtn, &QPushButton::clicked, this, &MultiCefBrowser::onReload);
    connect(m_parseButton, &QPushButton::clicked, this, &MultiCefBrowser::onParseBtnClicked);
    connect(m_ui->llink_input, &QLineEdit::returnPressed, this, &MultiCefBrowser::onReturnPressed);
    // These signals reach every tab, whichever page they are about, so each slot compares the page
    // id first.
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::loadFinished, this, &MultiCefBrowser::onLoadFinished);
        connect(bridge, &CefBridge::iconChanged, this, &MultiCefBrowser::onIconChanged);
        connect(bridge, &CefBridge::titleChanged, this, &MultiCefBrowser::onTitleChanged);
        connect(bridge, &CefBridge::urlChanged, this, &MultiCefBrowser::onUrlChanged);
    }
    m_ball = new BallWd(window());
    m_ball->setTarget(nullptr);
    m_helpRect = m_ui->link_helpbtn->geometry();
    m_ui->link_prebtn->setEnabled(false);
    m_ui->link_forwardkbtn->setEnabled(false);
}

// Button, tip, panel and ball can have parents that outlive the tab, and Qt would then keep them
// alive with those parents. The panel may never have been made; deleting null does nothing.
MultiCefBrowser::~MultiCefBrowser()
{
    delete m_parseButton;
    delete m_tip;
    delete m_parsePanel;
    delete m_ball;
    delete m_ui;
}

QString MultiCefBrowser::addressText() const
{
    return m_ui->llink_input->text();
}

bool MultiCefBrowser::showsErrorPage() const
{
    return !m_errorPage->isHidden();
}

bool MultiCefBrowser::onMakersSite() const
{
    // Host and port: the maker's pages and a site may share a host name (loopback, a shared server).
    const QUrl maker(AppUrl::instance()->jsServerBase());
    const QUrl current(m_currentUrl);
    // Without the test for an empty host, an empty base address would match a tab with no address:
    // both have an empty host and port 80.
    return !maker.host().isEmpty() && current.host() == maker.host() && portOf(current) == portOf(maker);
}

// The start page leaves the line empty, ready for typing, instead of showing its address.
void MultiCefBrowser::showAddress(const QString &url)
{
    CefBridge *bridge = CefBridge::instance();
    m_ui->llink_input->setText(bridge && url == bridge->pageUrl(kStartPage) ? QString() : url);
}

// Takes over an address without loading it. The line and m_currentUrl change together, because the
// parse button works from m_currentUrl, not from the text the user sees.
void MultiCefBrowser::adoptAddress(const QString &url)
{
    m_currentUrl = url;
    showAddress(url);
}

// Returns the id of the page that loads the address. pageLoaded goes out as soon as the load has
// been handed to the bridge, so it does not mean that the page has finished; that arrives in
// onLoadFinished.
int MultiCefBrowser::openUrl(const QString &url, bool)
{
    CefBridge *bridge = CefBridge::instance();
    showAddress(url);
    setParseButtonState(false);
    m_tip->hide();
    // Has to precede onMakersSite below, which judges by this address.
    m_currentUrl = url;
    showErrorPage(false);
    if (bridge) {
        if (m_pageId == -1) {
            // Back from blank: the view takes a new page id, so late events of the old page are not ours.
            m_pageId = bridge->nextPageId(false);
            m_view->setPageId(m_pageId);
            bridge->registerView(m_view);
        } else {
            // A tab coming back from blank skips this and gets its button later, from
            // onShakeWindow or setVisible.
            m_parseButton->setVisible(!onMakersSite());
        }
        bridge->loadUrl(m_view, m_pageId, url);
    }
    emit pageLoaded();
    QTimer::singleShot(kShakeDelayMs, this, &MultiCefBrowser::onShakeWindow);
    return m_pageId;
}

// Leaves m_pageId and m_currentUrl as they are; onBack resets the id afterwards.
void MultiCefBrowser::stopAndBlank()
{
    // The page goes with its scripts: a blank page loaded in its place would wait for a script that never ends.
    if (m_view)
        m_view->releasePage();
    m_parseButton->hide();
    m_tip->hide();
    hide();
    qDebug() << "[link_parsebtn stop]";
}

// Asks the bridge and not m_currentUrl, which still holds the last address after onBack has
// blanked the tab.
bool MultiCefBrowser::isBlank() const
{
    CefBridge *bridge = CefBridge::instance();
    return !bridge || bridge->currentUrl(m_pageId).isEmpty();
}

void MultiCefBrowser::onShakeWindow()
{
    m_tip->setTipEnabled(Config::instance()->countDownloadTip());
    const bool own = onMakersSite();
    m_tip->setVisible(!own);
    // The timer can fire after onBack has blanked the tab or another tab has come to the front;
    // the id and isVisible() keep the button hidden then.
    if (m_pageId != -1)
        m_parseButton->setVisible(!own && isVisible());
    auto *shake = new QPropertyAnimation(m_parseButton, "pos", m_parseButton);
    shake->setDuration(kShakeMs);
    shake->setLoopCount(1);
    const QPoint at = m_parseButton->pos();
    // Ten key frames from 0.0 to 0.9 alternate between 12 pixels below and 12 above, 250 ms apart;
    // the one at 1.0 returns the button to its starting place.
    for (int step = 0; step < 10; ++step)
        shake->setKeyValueAt(step / 10.0, at + QPoint(0, step % 2 ? -kShakeAmplitude : kShakeAmplitude));
    shake->setKeyValueAt(1.0, at);
    shake->start(QAbstractAnimation::DeleteWhenStopped);
}

// Reads m_panelOpen and m_parseTooltip, so both must be up to date before the call.
void MultiCefBrowser::applyParseButtonStyle()
{
    const QString image = m_panelOpen ? QStringLiteral("parse_btn_close@2x.png")
                                      : QStringLiteral("parse_btn_download@2x_%1.png").arg(QLatin1String(kEdition));
    m_parseButton->setStyleSheet(
        QStringLiteral("QPushButton#link_parsebtn { border-radius: 28px; background: transparent; border: 0px; padding: 0px;"
                       " image: url(\":/image/%1\"); }"
                       "QPushButton#link_parsebtn:hover { border-color: #00ffffff; border-width: 2px 1px 1px 2px; }"
                       "QPushButton#link_parsebtn:pressed { border-color: #00ffffff; border-width: 2px 2px 2px 2px; }")
            .arg(image));
    m_parseButton->setToolTip(makeRichLabelText(tr(qPrintable(m_parseTooltip))));
}

// The panel is made when first opened: a tab, and the first Browse with it, need none.
WebParseWd *MultiCefBrowser::ensureParsePanel()
{
    if (!m_parsePanel) {
        m_parsePanel = new WebParseWd(m_parseButton->parentWidget());
        m_parsePanel->hide();
        connect(m_parsePanel, &WebParseWd::sHideWd, this, &MultiCefBrowser::onHideWebParseWd);
    }
    return m_parsePanel;
}

// The argument names what the button offers next: true opens the panel and turns the button into a
// close button, false hides the panel and offers the download again. A call that changes nothing
// returns early unless m_buttonStyled was cleared.
void MultiCefBrowser::setParseButtonState(bool close)
{
    if (close == m_panelOpen && m_buttonStyled)
        return;
    m_buttonStyled = true;
    m_panelOpen = close;
    if (close) {
        ensureParsePanel()->show();
        m_parsePanel->raise();
    } else if (m_parsePanel) {
        m_parsePanel->hide();
    }
    m_parseButton->setProperty("state", close ? QStringLiteral("close") : QStringLiteral("download"));
    m_parseTooltip = close ? QStringLiteral("Close") : QStringLiteral("Fast Download button");
    applyParseButtonStyle();
}

void MultiCefBrowser::showParseTip(const QString &text)
{
    m_tip->setText(text);
    m_tip->setTipEnabled(true);
    placeParseButton();
    m_tip->show();
}

// Checks the address only when opening, so an open panel can be closed on any page. A page without
// media gets a tip instead of the panel, and lists (search results, playlists, accounts, tags) go
// to Pages as a signal. Just what remains is parsed in the panel.
void MultiCefBrowser::onParseBtnClicked()
{
    m_tip->hide();
    if (!m_panelOpen) {
        if (!isMediaPageUrl(m_currentUrl)) {
            showParseTip(tr("Nothing to parse. Please play videos or audio files first."));
            return;
        }
        if (engineIsSearchListUrl(m_currentUrl) || isTiktokPlaylistUrl(m_currentUrl)
            || isTiktokAccountUrl(m_currentUrl) || isTiktokTagUrl(m_currentUrl) || isTiktokSearchUrl(m_currentUrl)) {
            emit Pages::instance()->searchPlaylistUrl(m_currentUrl);
            return;
        }
    }
    setParseButtonState(!m_panelOpen);
    if (m_panelOpen) {
        placeParsePanel();
        m_parsePanel->parseUrl(m_currentUrl);
    }
}

// Going through setParseButtonState keeps m_panelOpen in step with the panel, so that the next
// click opens it again.
void MultiCefBrowser::onHideWebParseWd()
{
    m_parsePanel->hide();
    setParseButtonState(false);
}

void MultiCefBrowser::updateHistoryButtons()
{
    CefBridge *bridge = CefBridge::instance();
    m_ui->link_forwardkbtn->setEnabled(bridge && bridge->canGoForward(m_pageId));
    m_ui->link_prebtn->setEnabled(bridge && bridge->canGoBack(m_pageId));
}

// With no history left the tab turns blank: the page is released and m_pageId drops to -1, which
// makes the next openUrl take a new id and register the view again.
void MultiCefBrowser::onBack()
{
    CefBridge *bridge = CefBridge::instance();
    if (bridge && bridge->canGoBack(m_pageId)) {
        bridge->goBack(m_pageId);
    } else {
        stopAndBlank();
        m_pageId = -1;
        m_ui->llink_input->clear();
        m_ui->link_prebtn->setEnabled(false);
        m_ui->link_forwardkbtn->setEnabled(false);
        m_parseButton->hide();
        emit backToBlank();
    }
    setParseButtonState(false);
}

void MultiCefBrowser::onForward()
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->goForward(m_pageId);
    setParseButtonState(false);
}

// Also serves Retry on the error page, which is therefore hidden before the new attempt.
void MultiCefBrowser::onReload()
{
    setParseButtonState(false);
    showErrorPage(false);
    if (CefBridge *bridge = CefBridge::instance())
        bridge->reload(m_pageId);
}

// An empty line opens the page the bridge gives for kTabPage. Text without "://" gets http in
// front, so a bare host name loads, while an address with its scheme stays as typed.
void MultiCefBrowser::onReturnPressed()
{
    QString text = m_ui->llink_input->text().trimmed();
    CefBridge *bridge = CefBridge::instance();
    if (text.isEmpty() && bridge)
        text = bridge->pageUrl(kTabPage);
    else if (text.indexOf(QLatin1String("://"), 1) < 0)
        text.prepend(QLatin1String("http://"));
    setParseButtonState(false);
    openUrl(text, false);
    emit pageLoaded();
}

void MultiCefBrowser::onLoadFinished(int page, bool)
{
    if (page != m_pageId)
        return;
    // A load wakes a sleeping page (one that loads again after its renderer ended); hidden, it sleeps again.
    if (isHidden())
        setPageFrozen(true);
    updateHistoryButtons();
    // Gets setParseButtonState past its early return: the state stays, but the style is applied
    // again.
    m_buttonStyled = false;
    setParseButtonState(m_panelOpen);
    if (m_currentUrl.contains(QLatin1String("youtube")) || m_currentUrl.contains(QLatin1String("tiktok")))
        scheduleSignInHint();
}

// Both sites share one flag in Config, set before the delay starts. A hint scheduled on TikTok
// therefore uses up the one for YouTube, and a second load within three seconds schedules no
// other.
void MultiCefBrowser::scheduleSignInHint()
{
    if (Config::instance()->ytTip())
        return;
    Config::instance()->setYtTip(true);
    const bool tiktok = m_currentUrl.contains(QLatin1String("tiktok"));
    const QString message = tiktok
        ? tr("Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.")
        : tr("Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private "
             "content.");
    // One arg call fills all four places in a single pass; chained calls would also replace a "%2"
    // that came in with a text. The script has no quotes around the places, so the literals must
    // bring their own.
    const QString script = QString::fromLatin1(kSignInHint)
                               .arg(CefBridge::jsStringLiteral(message),
                                    CefBridge::jsStringLiteral(QString::fromLatin1(kAccent)),
                                    CefBridge::jsStringLiteral(tr("Log in")),
                                    tiktok ? QStringLiteral("true") : QStringLiteral("false"));
    // Copied now, because m_pageId may have changed by the time the timer fires.
    const int page = m_pageId;
    QTimer::singleShot(kHintDelayMs, this, [page, script] {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->runJs(page, script, false);
    });
}

void MultiCefBrowser::onUrlChanged(int page, QUrl url)
{
    if (page != m_pageId)
        return;
    // A load wakes a sleeping page (one that loads again after its renderer ended); hidden, it sleeps again.
    if (isHidden())
        setPageFrozen(true);
    updateHistoryButtons();
    m_tip->hide();
    const QString text = url.toString();
    // openUrl has already stored the address it loads. When the bridge reports the same one, the
    // line is left alone, which keeps it empty on the start page.
    if (text.compare(m_currentUrl, Qt::CaseInsensitive) != 0) {
        m_currentUrl = text;
        m_ui->llink_input->setText(text);
    }
}

void MultiCefBrowser::onTitleChanged(int page, QString title)
{
    // A blanked tab has id -1 and would otherwise match an event carrying -1.
    if (page == m_pageId && page != -1)
        emit titleChanged(page, title);
}

void MultiCefBrowser::onIconChanged(int page, QIcon icon)
{
    if (page == m_pageId)
        emit iconChanged(icon);
}

// The flag changes before placeParsePanel, which picks the panel's size by it. setVisible reads it
// too, so the button stays hidden if the tab is shown again in full screen.
void MultiCefBrowser::setFullscreen(bool on)
{
    if (isBlank() || on == m_fullscreen)
        return;
    m_parseButton->setVisible(!on);
    m_fullscreen = on;
    placeParsePanel();
}

// The message is set even when hiding. Texts are handed over as functions that call tr() when run,
// not as finished strings.
void MultiCefBrowser::showErrorPage(bool shown, PageError error)
{
    switch (error) {
    case PageError::Network:
        m_errorPage->setMessage({});
        break;
    case PageError::Certificate:
        m_errorPage->setMessage([] {
            return qMakePair(tr("Certificate Not Trusted"),
                             tr("This site's certificate is not trusted, so the page was not opened."));
        });
        break;
    case PageError::Ended:
        // Ended by the user or crashed: no network fault; Retry opens the page again.
        m_errorPage->setMessage([] {
            return qMakePair(tr("Page Ended"), tr("This page stopped working and was ended."));
        });
        break;
    }
    m_errorPage->setGeometry(m_ui->cef_wd->rect());
    m_errorPage->setVisible(shown);
    if (shown) {
        m_errorPage->raise();
        m_errorPage->hideLoading();
    }
}

// The rectangle was measured on screen at the last resize, together with the window's place in
// m_contentRect. Adding the window's shift since then spares a new measurement after a move: from
// (100, 100) to (150, 120) it shifts by 50 and 20.
QRect MultiCefBrowser::helpButtonGlobalRect() const
{
    const QRect content = window()->geometry();
    return m_helpRect.translated(content.topLeft() - m_contentRect.topLeft());
}

QRect MultiCefBrowser::parseButtonGlobalRect() const
{
    const QRect content = window()->geometry();
    return m_parseRect.translated(content.topLeft() - m_contentRect.topLeft());
}

// In a tab of 1000 by 700 the button's right edge lands on 933 and its bottom on 714, so its
// corner is at (878, 659). A 500 wide tip then starts at (378, 614) and ends right beside the
// button, its middle level with the button's top.
void MultiCefBrowser::placeParseButton()
{
    QRect button = m_parseButton->geometry();
    // The tab's own rectangle read in the browse page's coordinates: the button ends above the page's bottom.
    const QRect tab = rect();
    button.moveRight(tab.right() - kButtonRightGap);
    button.moveBottom(tab.bottom() + kButtonBottomOverhang);
    m_parseButton->setGeometry(button);
    m_parseRect = QRect(m_parseButton->mapToGlobal(QPoint(0, 0)), button.size());
    const QString language = HiveTranslatorManage::instance()->language();
    const int tipWidth = language == QLatin1String("pl")                                   ? 700
        : language == QLatin1String("fr") || language == QLatin1String("ja") ? 600
                                                                              : 500;
    m_tip->setGeometry(button.left() - tipWidth, button.top() - kTipRise, tipWidth, kTipHeight);
}

// Depends on the button's geometry, so place the button first. With the button at (878, 659) the
// panel spans 326 to 863 across and 240 to 714 down. If the web area starts at 300 in the host,
// the top moves to 315 and the height shrinks to 400; the bottom stays.
void MultiCefBrowser::placeParsePanel()
{
    if (!m_parsePanel)
        return;
    if (m_fullscreen && m_view) {
        m_parsePanel->setGeometry(QRect(QPoint(0, 0), m_view->size()));
        return;
    }
    const QRect button = m_parseButton->geometry();
    QRect panel(0, 0, kPanelWidth, kPanelHeight);
    panel.moveRight(button.left() - kPanelGap);
    panel.moveBottom(button.bottom());
    // A short page (the player bar takes its bottom) gives a shorter panel, never one over the address line.
    QWidget *host = m_parsePanel->parentWidget();
    if (host && host->isAncestorOf(m_ui->cef_wd))
        panel.setTop(qMax(panel.top(), m_ui->cef_wd->mapTo(host, QPoint(0, 0)).y() + kPanelGap));
    m_parsePanel->setGeometry(panel);
}

// The form's widgets are laid out by hand: the right-hand container first, since the address line
// ends 10 pixels before it. A bar 60 high at the top has its bottom at 59, so the web area starts
// at 60 and takes the remaining height.
void MultiCefBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_ui->link_bgwd->resize(width(), m_ui->link_bgwd->height());
    QRect container = m_ui->link_dw_containwd->geometry();
    container.moveRight(width() - 1 - 1);
    m_ui->link_dw_containwd->setGeometry(container);
    m_contentRect = window()->geometry();
    m_helpRect = QRect(m_ui->link_dw_containwd->mapToGlobal(QPoint(0, 0)), m_ui->link_helpbtn->size());
    m_ui->cef_wd->setGeometry(0, m_ui->link_bgwd->geometry().bottom() + 1, width(),
                              height() - m_ui->link_bgwd->geometry().bottom() - 1);
    QRect input = m_ui->llink_input->geometry();
    input.setRight(container.left() - 11);
    m_ui->llink_input->setGeometry(input);
    m_errorPage->setGeometry(m_ui->cef_wd->rect());
    placeParseButton();
    placeParsePanel();
}

void MultiCefBrowser::setVisible(bool visible)
{
    // Woken before its view shows, which would wake it unasked: the watch over the renderers hears of it first.
    if (visible)
        setPageFrozen(false);
    QWidget::setVisible(visible);
    // Button and panel are not children of the tab, so hiding the tab would leave them on screen.
    m_parseButton->setVisible(visible && !isBlank() && !onMakersSite() && !m_fullscreen);
    if (m_view)
        m_view->setVisible(visible);
    if (m_parsePanel)
        m_parsePanel->setVisible(visible && m_panelOpen);
    // Comes last, because onRecentlyAudibleChanged lets a page sleep only once isHidden() is true.
    if (!visible)
        setPageFrozen(true);
}

// Waking is immediate, but freezing is a request: it goes through the sound check with the page's
// present state. A hidden tab that is playing stays awake until recentlyAudibleChanged reports
// silence, and the same slot then puts it to sleep.
void MultiCefBrowser::setPageFrozen(bool frozen)
{
    auto *page = m_view ? qobject_cast<QCefPage *>(m_view->page()) : nullptr;
    if (!page)
        return;
    // Repeated on each call so that the page the view holds now is connected; UniqueConnection
    // prevents doubles for the same page.
    connect(page, &QWebEnginePage::recentlyAudibleChanged, this, &MultiCefBrowser::onRecentlyAudibleChanged,
            Qt::UniqueConnection);
    if (frozen)
        onRecentlyAudibleChanged(page->recentlyAudible());
    else
        page->setAwake(true);
}

void MultiCefBrowser::onRecentlyAudibleChanged(bool audible)
{
    auto *page = m_view ? qobject_cast<QCefPage *>(m_view->page()) : nullptr;
    // Only a tab hidden behind another sleeps, not the current tab of a page out of sight, and not while it plays
    // sound. The engine's own recommendation never freezes a page that talks to the program through its channel.
    if (page && isHidden() && !audible && page->lifecycleState() == QWebEnginePage::LifecycleState::Active)
        page->setAwake(false);
}

// The start point is measured from the window's frame, title bar included: a frame at (100, 100)
// gives (262, 420).
void MultiCefBrowser::onBallAnimation()
{
    const QRect frame = window()->frameGeometry();
    m_ball->animation(QPoint(frame.x() + kBallX, frame.y() + kBallY));
}

void MultiCefBrowser::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    // retranslateUi covers just the form's own widgets, and this button was made in code.
    m_parseButton->setToolTip(makeRichLabelText(tr(qPrintable(m_parseTooltip))));
    // Some languages need a wider tip.
    placeParseButton();
}
