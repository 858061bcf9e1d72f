#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Tips and guides that a click beside them closes: the click closes the tip as its own button would, and then
// reaches the control it was meant for. A click on the rest of the screen goes on untouched; one on the tip's own
// see-through room (around its card) is sent on to the control under it once the tip is gone.
class OutsideClick final : public QObject
{
    Q_OBJECT

public:
    // `card` is the part of `tip` that keeps its clicks; `dismiss` must hide the tip.
    static void install(QWidget *tip, QWidget *card, std::function<void()> dismiss);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OutsideClick(QWidget *tip, QWidget *card, std::function<void()> dismiss);

    QPointer<QWidget> m_tip;
    QPointer<QWidget> m_card;
    std::function<void()> m_dismiss;
};
