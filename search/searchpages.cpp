#include "searchpages.h"
#include "ui_searchpages.h"

#include "search/basesearchitemobject.h"
#include "search/searchpage.h"
#include "search/sourcelist.h"

#include "browser/cef/qcefcontext.h"
#include "browser/cef/qcefsetting.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "engine/search.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>

SearchPages::SearchPages(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::SearchPages)
    , m_group(SearchItemGroupPtr::create())
{
    m_ui->setupUi(this);
    makePreviewContainer();
    makePages();
}

SearchPages::~SearchPages()
{
    // The container may sit in a row of a page that goes after this frame's own children.
    if (m_group->previewContainer)
        m_group->previewContainer->deleteLater();
}

SearchPage *SearchPages::page(int siteType) const
{
    return m_pagesBySite.value(siteType);
}

void SearchPages::makePages()
{
    // Layout order; each page is told its site type.
    const QVector<QPair<SearchPage *, int>> pages {
        { m_ui->archiveSearchListWd, 3 },  { m_ui->foursharedSearchListWd, 2 }, { m_ui->instagramSearchListWd, 6 },
        { m_ui->jamendoSearchListWd, 5 },  { m_ui->soundcloundSearchListWd, 4 }, { m_ui->unknownSearchListWd, 0 },
        { m_ui->youtubeSearchListWd, 1 },  { m_ui->tiktokSearchListWd, 7 },     { m_ui->fenwixSearchListWd, 8 },
    };
    m_pagesBySite.resize(pages.size());
    for (const auto &entry : pages) {
        entry.first->setSiteAndGroup(entry.second, m_group);
        entry.first->hide();
        m_pagesBySite[entry.second] = entry.first;
    }
    for (int site = 0; site < m_pagesBySite.size(); ++site) {
        m_pagesBySite.at(site)->buildSearchTypeLists(site);
        m_pagesBySite.at(site)->buildHeaderTabs(site);
        connect(m_pagesBySite.at(site), &SearchPage::sUseSource, this, &SearchPages::onUseSource);
    }
}

void SearchPages::onUseSource(const QString &source)
{
    struct Choice
    {
        const char *text;
        int siteType;
        int index;
    };
    static const Choice choices[] = { { "youtube", Search::SiteYoutube, SourceList::YouTube },
                                      { "jamendo", Search::SiteJamendo, SourceList::Jamendo },
                                      { "fourshared", Search::Site4shared, SourceList::FourShared },
                                      { "soundcloud", Search::SiteSoundcloud, SourceList::SoundCloud } };
    Choice chosen = choices[0];
    for (const Choice &choice : choices) {
        if (source.compare(QLatin1String(choice.text), Qt::CaseInsensitive) == 0)
            chosen = choice;
    }
    if (m_group->previewRow)
        m_group->previewRow->stopPreview();
    // Every page, the TikTok and adult-site pages included, so none of them stays over the chosen one.
    for (SearchPage *page : qAsConst(m_pagesBySite))
        page->onUseSource(chosen.siteType, chosen.index);
}

// The form has no texts of its own; the pages follow a language change themselves.
void SearchPages::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        return;
    QFrame::changeEvent(event);
}

void SearchPages::makePreviewContainer()
{
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("previewContainer"));
    container->hide();
    container->setMinimumSize(kPreviewWidth, kPreviewHeight);
    container->setMaximumSize(kPreviewWidth, kPreviewHeight);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group->previewContainer = container;
    m_group->containerOwner = this;
    if (!QCefContext::instance())
        return;
    // Clipboard access stays off: the page plays clips of any site and has no use for it.
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(false);
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge->nextPageId(false);
    m_playerView = new CefViewWidget(bridge->pageUrl(CefBridge::playerView), &setting, CefBridge::playerView, this);
    m_playerView->setPageId(pageId);
    // A preview starts from a click in a row, never in the page itself.
    m_playerView->page()->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(m_playerView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    layout->addWidget(m_playerView);
    bridge->registerViewEx(m_playerView);
}
