#pragma once

#include "browser/clearbrowserdatawd.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class CefViewWidget;
class NetworkError;

namespace Ui {
class OpenFrameWebView;
}

// One web page in a frameless, framed window of its own (view id 1024) that the user drags by its top strip.
// Esc and the close button close it; on close the page hears "window.timeLeft();" unless the window is plain,
// and its view leaves the bridge. The browser's own clear-data address opens the program's clear-data page.
class OpenFrameWebview : public QDialog
{
    Q_OBJECT

public:
    static constexpr int viewId = 1024;
    static const char clearBrowserDataUrl[];

    // The window's own style: the white frame, or nothing for a transparent window.
    static QString windowStyle(bool transparent);

    OpenFrameWebview(QWidget *parent, bool plain);
    ~OpenFrameWebview() override;

    // The clear-data page in a window of its own, run until it closes; for the general settings. Answers what
    // was removed.
    static ClearBrowserDataWd::Cleared openClearBrowserData(QWidget *over);

    CefViewWidget *view() const;
    bool isTransparent() const { return m_transparent; }
    bool closeButtonShown() const;
    QPoint closeButtonPos() const;
    bool showsErrorPage() const;
    void closePage();

public slots:
    void loadUrl(QString url, bool backgroundTrans);
    void onCloseBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void createView(const QString &url);
    void showClearDataPage();
    void releaseView();
    void showErrorPage();

    Ui::OpenFrameWebView *m_ui;
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_transparent = false;
    bool m_plain;
    QPointer<CefViewWidget> m_view;
    ClearBrowserDataWd *m_clearDataPage = nullptr;
    NetworkError *m_errorPage = nullptr;
};
