#pragma once

#include <QPushButton>

// A push button that reports gaining and losing the keyboard focus. It keeps the focus, silently, when it loses
// it to a click inside a widget named "mid_user_wd" or "mid_user_frame".
class FocusButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit FocusButton(QWidget *parent = nullptr);
    ~FocusButton() override;

signals:
    void sFocus();
    void sUnfocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_takingFocusBack = false;
};
