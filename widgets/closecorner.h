#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Where a framed window keeps its ×: as far from the frame's right edge as the main window's close button is from
// the title bar's, and centred in a band as tall as that title bar. The frame is the button's parent; the button
// goes back there whenever the frame is resized.
class CloseCorner final : public QObject
{
public:
    static constexpr int kRightGap = 16;
    static constexpr int kBandHeight = 48;

    static void keep(QWidget *button);
    static QRect placed(const QSize &frame, const QSize &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CloseCorner(QWidget *button);
    void place();

    QWidget *m_button;
};
