/*
 * Gives tests a BridgeView of fixed answers: the ids come from the constructor, the view counts as
 * loaded from the start, addresses are empty and navigation does nothing. Scripts sent to it can
 * be read back from the public list, in the order they came.
 */
#pragma once

#include "browser/bridgeview.h"
#include "browser/cef/qcefsetting.h"
#include "browser/cefwindowopendisposition.h"

#include <QObject>
#include <QStringList>

// A view the bridge can address without a browser: it keeps the scripts it was given.
class FakeBridgeView final : public QObject, public BridgeView
{
    Q_OBJECT
    Q_INTERFACES(BridgeView)

public:
    FakeBridgeView(int viewId, int pageId)
        : m_viewId(viewId)
        , m_pageId(pageId)
    {
    }

    // The fake is its own QObject, so connections made through viewObject() reach this object.
    QObject *viewObject() override { return this; }
    int viewId() const override { return m_viewId; }
    int pageId() const override { return m_pageId; }
    bool isLoaded() const override { return true; }
    QString currentUrl() const override { return {}; }
    QUrl mainFrameUrl() const override { return {}; }
    // Nothing is evaluated, and a script sent twice is kept twice.
    void runJavascript(const QString &script) override { scripts.append(script); }
    void navigateToUrl(const QString &) override {}
    void browserReload() override {}
    void browserGoBack() override {}
    void browserGoForward() override {}
    bool browserCanGoBack() const override { return false; }
    bool browserCanGoForward() const override { return false; }

    QStringList scripts;

signals:
    void sNewBrowser(QString, QString, QString, CefWindowOpenDisposition, QRect &, QCefSetting &);

private:
    int m_viewId;
    int m_pageId;
};
