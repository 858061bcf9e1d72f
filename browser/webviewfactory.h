#pragma once

#include <QString>

#include <functional>

class CefViewWidget;
class QWidget;

// Where every embedded web view of the pages comes from, so that a test can build pages without a browser.
class WebViewFactory final
{
public:
    using Maker = std::function<CefViewWidget *(const QString &url, int viewId, QWidget *parent)>;

    static CefViewWidget *create(const QString &url, int viewId, QWidget *parent);
    // Replaces the maker; an empty one restores the default.
    static void setMaker(Maker maker);
};
