#pragma once

#include "widgets/basedialog.h"

class QLabel;
class QPushButton;

// A small card saying that the offered text holds no valid link and how to paste one; it closes when it loses the
// focus, and follows language switches.
class PasteTips final : public BaseDialog
{
    Q_OBJECT

public:
    explicit PasteTips(QWidget *parent = nullptr);

public slots:
    void onGotItClicked();
    void onCloseClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_label = nullptr;
    QLabel *m_advice = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_gotItBtn = nullptr;
};
