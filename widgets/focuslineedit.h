#pragma once

#include <QLineEdit>

// Line edit that reports focus in, focus out and every mouse release inside it.
class FocusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FocusLineEdit(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
