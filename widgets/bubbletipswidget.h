#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

// A dark explanation bubble with a small arrow, attached to an anchor widget. A non-closable bubble is a hover
// tip: it shows next to its anchor while the mouse is over the anchor, and hides when the mouse leaves the anchor
// or moves onto the bubble.
class BubbleTipsWidget : public QWidget
{
    Q_OBJECT

public:
    // Arrow sides: the side of the body that carries the arrow.
    enum ArrowSide { ArrowLeft = 1, ArrowTop = 2, ArrowRight = 3, ArrowBottom = 4 };

    explicit BubbleTipsWidget(QWidget *parent = nullptr, bool closable = false);
    BubbleTipsWidget(bool hasOkButton, QWidget *parent, bool vertical);

    void setAnchor(QWidget *anchor);
    void setArrow(int side, double position);
    void setBackgroundColor(int red, int green, int blue, int alpha);
    void setTipText(const QString &text, const QColor &color = QColor(Qt::white), bool wordWrap = false);
    void setTextWidth(int width);
    void setBubbleMargins(int horizontal, int vertical, int right);
    void setTextFont(const QFont &font);
    void setRichText(const QString &text, const QString &styleSheet);
    void setOkButton(const QString &text, const QString &styleSheet, const QSize &size);
    void setTextAlignment(Qt::Alignment alignment);

    // Shows the bubble and places it so that its arrow points at the anchor; nothing without an anchor.
    void showAtAnchor();

signals:
    void sTipResult();
    void sOkClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpWindow();
    void buildLabel(QBoxLayout *layout);
    void styleCloseButton(const QSize &size);
    QPoint anchoredPosition() const;

    bool m_closable = false;
    QColor m_backgroundColor { 92, 92, 92, 255 };
    int m_arrowSide = ArrowBottom;
    int m_radius = 4;
    double m_arrowPosition = 0.75;
    QLabel *m_label = nullptr;
    QPointer<QWidget> m_anchor;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_okButton = nullptr;
};
