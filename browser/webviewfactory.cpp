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

CefViewWidget *WebViewFactory::create(const QString &url, int viewId, QWidget *parent)
{
    const Maker &maker = currentMaker();
    if (maker)
        return maker(url, viewId, parent);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    return new CefViewWidget(url, &setting, viewId, parent);
}

void WebViewFactory::setMaker(Maker maker)
{
    currentMaker() = std::move(maker);
}
