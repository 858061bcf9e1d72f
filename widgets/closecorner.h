#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Where a framed window keeps its ×: as far from the frame's right edge as the main window's close button is from
// the title bar's, and centred in a band as tall as that title bar. The frame is the button's parent, or the part of
// it a card picture paints (its shadow is no frame); the button goes back to its place whenever the parent is
// resized.
class CloseCorner final : public QObject
{
public:
    static constexpr int kRightGap = 16;
    static constexpr int kBandHeight = 48;

    static void keep(QWidget *button, const QRect &card = QRect());
    static QRect placed(const QRect &frame, const QSize &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CloseCorner(QWidget *button, const QRect &card);
    void place();

    QWidget *m_button;
    QRect m_card;
};
