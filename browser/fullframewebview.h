#pragma once

#include <QDialog>
#include <QJsonValue>
#include <QPoint>
#include <QPointer>

class CefViewWidget;
class NetworkError;

namespace Ui {
class FullFrameWebview;
}

// One web page over the whole content area of the main window, without a title bar. Pages close it with a
// message; Esc and its close button always can, even after a page hid that button.
class FullFrameWebview : public QDialog
{
    Q_OBJECT

public:
    static constexpr int defaultPageType = 0x800000;

    explicit FullFrameWebview(QWidget *parent);
    ~FullFrameWebview() override;

    CefViewWidget *view() const;
    bool closeButtonShown() const;
    bool showsErrorPage() const;

public slots:
    void loadUrl(QString url, bool backgroundTrans, int pageType = defaultPageType);
    void onCloseBtnClicked();
    void onWebJsNotify(QString key, QJsonValue value);
    void onMainWindowSizeChange(QRect geo);

protected:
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
