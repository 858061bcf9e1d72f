#pragma once

#include <QJsonValue>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class CefViewWidget;
class NetworkError;

namespace Ui {
class FullFrameWebview;
}

// One web page over the whole content area of the main window, without a title bar. Pages close it with a
// message; Esc and its close button always can, even after a page hid that button. A child of the window it
// covers (a dialog would be a window of its own and stay put when the main window moves).
class FullFrameWebview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultPageType = 0x800000;

    explicit FullFrameWebview(QWidget *parent);
    ~FullFrameWebview() override;

    // Shows the page and returns once it has closed.
    void exec();

    CefViewWidget *view() const;
    bool closeButtonShown() const;
    bool showsErrorPage() const;

public slots:
    void loadUrl(QString url, bool backgroundTrans, int pageType = defaultPageType);
    void onCloseBtnClicked();
    void onWebJsNotify(QString key, QJsonValue value);
    void onMainWindowSizeChange(QRect geo);

signals:
    void sClosed();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::FullFrameWebview *m_ui;
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_transparent = false;
    int m_pageType = defaultPageType;
    QPointer<CefViewWidget> m_view;
    NetworkError *m_errorPage;
};
