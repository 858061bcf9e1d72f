#pragma once

#include <QDialog>
#include <QJsonValue>
#include <QPoint>

class QAbstractButton;

namespace Ui {
class OpenFrameWebViewClose;
}

// The framed window's look without a page of its own: a frameless, movable frame with a close button that a
// caller fills and wires. It connects nothing itself; the caller links the button and the page messages.
class OpenFrameWebviewClose : public QDialog
{
    Q_OBJECT

public:
    static constexpr int defaultPageType = 0x800000;

    explicit OpenFrameWebviewClose(QWidget *parent);
    ~OpenFrameWebviewClose() override;

    int pageType() const { return m_pageType; }
    bool isTransparent() const { return m_transparent; }
    bool closeButtonShown() const;
    QRect closeButtonGeometry() const;
    QAbstractButton *closeButton() const;

public slots:
    void loadUrl(QString url, bool backgroundTrans, int pageType = defaultPageType);
    void onCloseBtnClicked();
    void onWebJsNotify(QString key, QJsonValue value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::OpenFrameWebViewClose *m_ui;
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_transparent = false;
    int m_pageType = 0;
};
