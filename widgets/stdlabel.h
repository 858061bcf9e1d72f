#pragma once

#include <QLabel>

// Label that acts as a link or button: a click (any mouse button) and the pointer crossing it become signals.
class StdLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StdLabel(QWidget *parent = nullptr);

signals:
    void sClicked();
    void sRightClicked();
    void sEnter(bool enter);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
