/*
 * Builds a web view in one of three ways, picked on each call: through an installed maker, else as
 * a bare view when there is no address, else as a view opening its address with the caller's or
 * standard settings.
 */
#include "webviewfactory.h"

#include "cefviewwidget.h"

#include "browser/cef/qcefsetting.h"

namespace {

WebViewFactory::Maker &currentMaker()
{
    static WebViewFactory::Maker maker;
    return maker;
}

} // namespace

CefViewWidget *WebViewFactory::create(const QString &url, int viewId, QWidget *parent, const QCefSetting *setting)
{
    const Maker &maker = currentMaker();
    if (maker)
        return maker(url, viewId, parent);
    if (url.isEmpty()) {
        // No page yet: the first address sent to the view starts it.
        auto *view = new CefViewWidget(parent);
        // This constructor takes only the parent, so the id follows separately.
        view->setViewId(viewId);
        return view;
    }
    if (setting)
        return new CefViewWidget(url, setting, viewId, parent);
    QCefSetting standard;
    standard.setWindowlessFrameRate(60);
    standard.setJavascriptAccessClipboard(true);
    return new CefViewWidget(url, &standard, viewId, parent);
}

void WebViewFactory::setMaker(Maker maker)
{
    currentMaker() = std::move(maker);
}
