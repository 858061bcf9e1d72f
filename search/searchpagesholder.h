#pragma once

#include "engine/search.h"

#include <QWidget>

#include <functional>

class SearchPage;
class SearchPages;

// Stands in the main area for the result pages until they are first needed: they are built when the holder is
// first shown, or when a search reaches them first, and that search is handed on so they answer it as if they had
// been there from the start. The other search signals leave a page nobody has opened as it was made.
class SearchPagesHolder final : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPagesHolder(QWidget *parent = nullptr);

    // Null until built.
    SearchPages *pages() const { return m_pages; }
    SearchPages *ensurePages();
    void setVisible(bool visible) override;

private:
    void onToSource(Search::SiteType site, bool isClear, bool isSearchKeyword, bool isFromFilter,
                    const QString &searchType, int requestId);
    void onChangeSearchType(int siteType, const QString &searchType);
    void replayToNewPages(const std::function<void(SearchPage *)> &call);

    SearchPages *m_pages = nullptr;
};
