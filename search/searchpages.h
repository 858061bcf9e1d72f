#pragma once

#include "searchitemgroup.h"

#include "browser/cefviewwidget.h"

#include <QFrame>
#include <QPointer>

// The stack of result pages, one per search source. It owns the record shared by every page and row of which row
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
    // Null without a browser context (widget tests).
    CefViewWidget *playerView() const { return m_playerView; }

private:
    void makePreviewContainer();

    SearchItemGroupPtr m_group;
    QPointer<CefViewWidget> m_playerView;
};
