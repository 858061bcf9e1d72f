#include "webviewfactory.h"

#include "cefviewwidget.h"

namespace {

WebViewFactory::Maker &currentMaker()
{
    static WebViewFactory::Maker maker;
    return maker;
}

} // namespace

CefViewWidget *WebViewFactory::create(const QString &url, int viewId, QWidget *parent)
{
    const Maker &maker = currentMaker();
    return maker ? maker(url, viewId, parent) : new CefViewWidget(url, viewId, parent);
}

void WebViewFactory::setMaker(Maker maker)
{
    currentMaker() = std::move(maker);
}
