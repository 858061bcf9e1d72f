#pragma once

#include <QWidget>

// Container that reports pointer enter and leave, focus loss and clicks (any button) as signals, and paints its
// style-sheet background, border and radius.
class StdWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StdWidget(QWidget *parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
