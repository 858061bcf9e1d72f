#pragma once

#include <QLineEdit>

// Line edit of the account windows: focus signals, Return and Enter as one signal (never returnPressed), and
// Escape gives up the focus.
class StdLineedit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StdLineedit(QWidget *parent = nullptr);

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
