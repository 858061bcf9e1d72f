#pragma once

#include <QPushButton>

// Push button that reports toggling, pointer enter and leave, focus loss and enabled changes as signals.
class Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);

signals:
    void sToggled(bool flag);
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sEnable(bool enable);

public slots:
    void onToggled(bool checked);

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
