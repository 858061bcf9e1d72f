#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

// A ring in the edition's colour, lined in white, around whichever control of a form the keyboard moved the focus to; a click
// or the focus leaving takes it away. It draws over the form and lets every click through.
class FocusRing final : public QFrame
{
    Q_OBJECT

public:
    // Watches every control of the form that Tab can reach.
    explicit FocusRing(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void surround(QWidget *control);
    void place();

    QColor m_colour;
    QPointer<QWidget> m_control;
    // The control and the widgets it sits in, up to the form: any of them moving moves the control.
    QList<QObject *> m_followed;
};
