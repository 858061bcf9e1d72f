#pragma once

#include "widgets/button.h"

#include <QColor>

// Button that paints only a rounded background and outline; the background follows the pointer. Owners put their
// own child widgets inside.
class ButtonV2 : public Button
{
    Q_OBJECT
public:
    explicit ButtonV2(QWidget *parent = nullptr);

    void setBackgroundColors(const QColor &hover, const QColor &normal);
    void setBorderColor(const QColor &color);
    void setBorderRadius(int radius);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::transparent;
    QColor m_hoverBackground = Qt::transparent;
    QColor m_normalBackground = Qt::transparent;
    QColor m_currentBackground = Qt::transparent;
    int m_borderRadius = 0;
};
