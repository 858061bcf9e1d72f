#pragma once

#include <QPixmap>
#include <QPushButton>

// Picture button with normal, hover, disabled and pressed pictures and a small round badge dot that hugs the right
// edge, 4 px from the top. Style sheets select it as a QPushButton, by object name.
class IconRedPointButton : public QPushButton
{
public:
    explicit IconRedPointButton(QWidget *parent = nullptr);

    void setNormalPixmap(const QPixmap &pixmap);
    void setHoverPixmap(const QPixmap &pixmap);
    void setDisabledPixmap(const QPixmap &pixmap);
    void setPressedPixmap(const QPixmap &pixmap);
    // The dot takes the size of rect; its place follows the button's right edge.
    void setRedPointVisible(bool visible, const QRect &rect);
    QWidget *redPoint() const { return m_redPoint; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    QPixmap m_saved;
    QWidget *m_redPoint;
    int m_redPointX = 99;
};
