#pragma once

#include <QPushButton>

// Push button that reports toggling, pointer enter and leave, focus loss and enabled changes as signals.
class Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);

    // A button whose words and icon are laid out inside it: at least `least` wide, and as wide as they need in
    // the language shown, so no word is cut at its sides.
    void fitWidthToContents(int least);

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
