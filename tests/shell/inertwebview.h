#pragma once

#include "browser/cefviewwidget.h"

#include <QStringList>

// A web view that keeps the addresses it is sent to instead of starting a browser page (widget tests run
// without a browser context).
class InertWebView final : public CefViewWidget
{
public:
    explicit InertWebView(QWidget *parent)
        : CefViewWidget(parent)
    {
    }

    void navigateToUrl(const QString &url) override { visited.append(url); }
    void browserReload() override {}

    QStringList visited;
};
