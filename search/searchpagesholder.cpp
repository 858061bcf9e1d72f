/*
 * Delays building the result pages until the holder is shown or one of two search signals arrives.
 * The slots act only while there are no pages: replayToNewPages builds them and repeats the call
 * to each, and from then on the slots do nothing.
 */
#include "searchpagesholder.h"

#include "search/searchpage.h"
#include "search/searchpages.h"

#include <QVBoxLayout>

SearchPagesHolder::SearchPagesHolder(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Search *search = Search::instance();
    connect(search, &Search::sToSource, this, &SearchPagesHolder::onToSource);
    connect(search, &Search::sChangeSearchType, this, &SearchPagesHolder::onChangeSearchType);
}

SearchPages *SearchPagesHolder::ensurePages()
{
    if (!m_pages) {
        m_pages = new SearchPages(this);
        layout()->addWidget(m_pages);
    }
    return m_pages;
}

void SearchPagesHolder::setVisible(bool visible)
{
    // Built before the base call, so the pages are already in the layout when the holder appears;
    // hiding builds nothing.
    if (visible)
        ensurePages();
    QWidget::setVisible(visible);
}

void SearchPagesHolder::onToSource(Search::SiteType site, bool isClear, bool isSearchKeyword, bool isFromFilter,
                                   const QString &searchType, int requestId)
{
    replayToNewPages([&](SearchPage *page) {
        page->onToSource(site, isClear, isSearchKeyword, isFromFilter, searchType, requestId);
    });
}

void SearchPagesHolder::onChangeSearchType(int siteType, const QString &searchType)
{
    replayToNewPages([&](SearchPage *page) { page->switchSearchType(siteType, searchType); });
}

// Pages built during an emission miss it (Qt skips connections made while a signal is delivered): hand it on.
void SearchPagesHolder::replayToNewPages(const std::function<void(SearchPage *)> &call)
{
    // Existing pages get the signal themselves, so repeating it here would run it twice.
    if (m_pages)
        return;
    SearchPages *pages = ensurePages();
    // The call goes to the page of each site, not just the searched one, as the signal itself
    // would.
    for (int site = Search::SiteOther; site <= Search::SiteFenwix; ++site)
        call(pages->page(site));
}
