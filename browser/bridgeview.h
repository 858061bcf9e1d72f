#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// What the bridge needs of a web view, so that the bridge and its headless callers never link the browser.
class BridgeView
{
public:
    virtual ~BridgeView() = default;

    virtual QObject *viewObject() = 0;
    virtual int viewId() const = 0;
    virtual int pageId() const = 0;
    virtual bool isLoaded() const = 0;
    virtual QString currentUrl() const = 0;
    // The main frame's address now, which decides whose messages the bridge passes on.
    virtual QUrl mainFrameUrl() const = 0;
    virtual void runJavascript(const QString &script) = 0;
    virtual void navigateToUrl(const QString &url) = 0;
    virtual void browserReload() = 0;
    virtual void browserGoBack() = 0;
    virtual void browserGoForward() = 0;
    virtual bool browserCanGoBack() const = 0;
    virtual bool browserCanGoForward() const = 0;
};

#define BridgeView_iid "tunebrook.BridgeView"
Q_DECLARE_INTERFACE(BridgeView, BridgeView_iid)
