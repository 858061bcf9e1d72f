#pragma once

#include "searchitemgroup.h"

#include "browser/cefviewwidget.h"

#include <QFrame>
#include <QPointer>
#include <QVector>

#include <memory>

class SearchPage;

namespace Ui {
class SearchPages;
}

// The stack of result pages, one per search source; a page shows itself when a search for its site starts. It owns the record shared by every page and row of which row
// is open and which previews, and the single preview container with the program's only player view, parked
// hidden here while no row holds it.
class SearchPages final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 688;
    static constexpr int kPreviewHeight = 284;

    explicit SearchPages(QWidget *parent = nullptr);
    ~SearchPages() override;

    SearchItemGroupPtr group() const { return m_group; }
    // The page of a site type (0 to 8).
    SearchPage *page(int siteType) const;
    // Null without a browser context (widget tests).
    CefViewWidget *playerView() const { return m_playerView; }

public slots:
    // Moves the search to the site of a source drop-down's text; the preview stops first.
    void onUseSource(const QString &source);

protected:
    void changeEvent(QEvent *event) override;

private:
    void makePreviewContainer();
    void makePages();

    std::unique_ptr<Ui::SearchPages> m_ui;
    QVector<SearchPage *> m_pagesBySite;
    SearchItemGroupPtr m_group;
    QPointer<CefViewWidget> m_playerView;
};
