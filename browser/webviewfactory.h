#pragma once

#include <QString>

#include <functional>

class CefViewWidget;
class QCefSetting;
class QWidget;

// Where every embedded web view of the pages comes from, so that a test can build pages without a browser.
class WebViewFactory final
{
public:
    using Maker = std::function<CefViewWidget *(const QString &url, int viewId, QWidget *parent)>;

    // With a setting the default view takes it (a maker ignores it).
    static CefViewWidget *create(const QString &url, int viewId, QWidget *parent, const QCefSetting *setting = nullptr);
    // Replaces the maker; an empty one restores the default.
    static void setMaker(Maker maker);
};
