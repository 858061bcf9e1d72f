/*
 * Paints a rounded bubble whose arrow lies in the band around its body, and places it against an
 * anchor widget. Both constructors prepare the window, then the layout with its label, then a
 * button, and set the margins last, since these need the layout. setAnchor makes the bubble an
 * event filter on the anchor, so that a bubble that is not closable is shown by Enter and hidden
 * by Leave. Arrow side and position feed both the placement and the painting, so they are set
 * before showAtAnchor.
 */
#include "bubbletipswidget.h"

#include "compositing.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The body is drawn 10 px inside the window; the band around it holds the arrow.
constexpr int kBodyInset = 10;
constexpr int kArrowHalfBase = 4;

// The position is a fraction of the window's width or height, measured from the left or top. For a
// 200 by 60 window, ArrowBottom at 0.75 gives x = 150 and the points (146, 50), (150, 56), (154,
// 50): the base lies on the body's edge, so the two shapes join. An unknown side gives an empty
// polygon, and paintEvent then draws no arrow.
QPolygonF arrowPolygon(int side, double position, qreal width, qreal height)
{
    const qreal x = width * position;
    const qreal y = height * position;
    const qreal b = kArrowHalfBase;
    switch (side) {
    case BubbleTipsWidget::ArrowLeft:
        return { { QPointF(10, y - b), QPointF(6, y), QPointF(10, y + b) } };
    case BubbleTipsWidget::ArrowTop:
        return { { QPointF(x - b, 10), QPointF(x, 6), QPointF(x + b, 10) } };
    case BubbleTipsWidget::ArrowRight:
        return { { QPointF(width - 10, y - b), QPointF(width - 4, y), QPointF(width - 10, y + b) } };
    case BubbleTipsWidget::ArrowBottom:
        return { { QPointF(x - b, height - 10), QPointF(x, height - 4), QPointF(x + b, height - 10) } };
    default:
        return {};
    }
}

QIcon greyCloseIcon()
{
    QImage image = QIcon(QStringLiteral(":/image/nav_close@2x.png"))
                       .pixmap(QSize(16, 16))
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A null image cannot be painted on, so the button is left with an empty icon.
    if (image.isNull())
        return {};
    QPainter painter(&image);
    // SourceIn keeps the picture's alpha and replaces its colour, so the fill below greys the
    // drawn shape and leaves the transparent part transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(0x9C, 0x9C, 0x9C));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// The close button is created in both cases and merely hidden when the bubble is not closable; a
// hidden widget takes no room in the layout. A click hides the bubble instead of closing it, so
// WA_DeleteOnClose does not destroy it and it can be shown again.
BubbleTipsWidget::BubbleTipsWidget(QWidget *parent, bool closable)
    : QWidget(parent)
    , m_closable(closable)
{
    setUpWindow();
    auto *layout = new QHBoxLayout(this);
    buildLabel(layout);
    m_closeButton = new QPushButton(this);
    m_closeButton->setVisible(closable);
    styleCloseButton(QSize(16, 16));
    layout->addWidget(m_closeButton);
    setBubbleMargins(8, 4, 8);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        hide();
        emit sTipResult();
    });
}

// Here m_closable stays false and m_closeButton null, so code shared with the other constructor
// has to check the pointer.
BubbleTipsWidget::BubbleTipsWidget(bool hasOkButton, QWidget *parent, bool vertical)
    : QWidget(parent)
{
    setUpWindow();
    auto *layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    if (vertical)
        layout->setSpacing(0);
    buildLabel(layout);
    if (hasOkButton) {
        m_okButton = new QPushButton(this);
        layout->addWidget(m_okButton, 0, Qt::AlignCenter);
        connect(m_okButton, &QPushButton::clicked, this, [this] {
            hide();
            emit sOkClick();
        });
    }
    setBubbleMargins(8, 4, 8);
}

void BubbleTipsWidget::setUpWindow()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground, compositingAvailable());
    setAttribute(Qt::WA_DeleteOnClose);
    // A hover tip must never take the focus from the field the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void BubbleTipsWidget::buildLabel(QBoxLayout *layout)
{
    // The window always takes its content's size, so a new text never leaves it too small or too large.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label = new QLabel(this);
    m_label->setStyleSheet(
        QStringLiteral("color: #FFFFFF;font-size: 12px;line-height: 20px;text-align: left;font-weight: 400;"));
    layout->addWidget(m_label);
}

// The current background colour is written into the sheet as numbers, so this has to run again
// whenever that colour changes.
void BubbleTipsWidget::styleCloseButton(const QSize &size)
{
    m_closeButton->setFixedSize(size);
    m_closeButton->setIcon(greyCloseIcon());
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton{background-color: rgba(%1, %2, %3, %4); "
                                                "border-radius:2px; }")
                                     .arg(m_backgroundColor.red())
                                     .arg(m_backgroundColor.green())
                                     .arg(m_backgroundColor.blue())
                                     .arg(m_backgroundColor.alpha()));
}

// The filter leaves the old anchor first, or that one would go on showing and hiding the bubble.
// Null just detaches; an anchor that is destroyed reads as null through the QPointer.
void BubbleTipsWidget::setAnchor(QWidget *anchor)
{
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    m_anchor = anchor;
    if (anchor)
        anchor->installEventFilter(this);
}

// Neither moves nor repaints a visible bubble; the next showAtAnchor applies both values.
void BubbleTipsWidget::setArrow(int side, double position)
{
    m_arrowSide = side;
    m_arrowPosition = position;
}

void BubbleTipsWidget::setBackgroundColor(int red, int green, int blue, int alpha)
{
    m_backgroundColor = QColor(red, green, blue, alpha);
    if (m_closeButton)
        styleCloseButton(m_closeButton->size());
    update();
}

// Replaces the label's whole style sheet, including one given to setRichText, and drops the
// colour's alpha. The text format set by setRichText stays.
void BubbleTipsWidget::setTipText(const QString &text, const QColor &color, bool wordWrap)
{
    m_label->setText(text);
    m_label->setWordWrap(wordWrap);
    m_label->setStyleSheet(QStringLiteral("background-color:transparent;color: rgb(%1, %2, %3);font-size: 12px;"
                                          "line-height: 18px; text-align: left;")
                               .arg(color.red())
                               .arg(color.green())
                               .arg(color.blue()));
}

void BubbleTipsWidget::setTextWidth(int width)
{
    m_label->setFixedWidth(width);
    m_label->setWordWrap(true);
}

// A closable bubble ignores the right value and uses 4, beside its button. With (8, 4, 8) the
// layout margins are 18, 14, 18, 14, or 14 on the right when closable.
void BubbleTipsWidget::setBubbleMargins(int horizontal, int vertical, int right)
{
    // The margins are measured inside the painted body, not from the window's edge.
    layout()->setContentsMargins(kBodyInset + horizontal, kBodyInset + vertical,
                                 kBodyInset + (m_closable ? 4 : right), kBodyInset + vertical);
}

void BubbleTipsWidget::setTextFont(const QFont &font)
{
    m_label->setFont(font);
}

void BubbleTipsWidget::setRichText(const QString &text, const QString &styleSheet)
{
    m_label->setTextFormat(Qt::RichText);
    m_label->setText(text);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(styleSheet);
}

void BubbleTipsWidget::setOkButton(const QString &text, const QString &styleSheet, const QSize &size)
{
    if (!m_okButton)
        return;
    m_okButton->setText(text);
    m_okButton->setStyleSheet(styleSheet);
    m_okButton->setFixedSize(size);
}

void BubbleTipsWidget::setTextAlignment(Qt::Alignment alignment)
{
    m_label->setAlignment(alignment);
}

void BubbleTipsWidget::showAtAnchor()
{
    if (!m_anchor)
        return;
    // Size first, so that the window appears where it belongs instead of jumping there.
    ensurePolished();
    layout()->activate();
    move(anchoredPosition());
    show();
    // A bubble already on screen is not repainted by show(), so a changed arrow needs this.
    update();
}

// Needs a live anchor, which showAtAnchor checks, and the bubble's final size. With an anchor 40
// wide at x = 500, a bubble 200 wide and position 0.75, x is 500 - 150 + 20 = 370, which puts the
// arrow at 520, the anchor's centre.
QPoint BubbleTipsWidget::anchoredPosition() const
{
    const QPoint g = m_anchor->mapToGlobal(QPoint(0, 0));
    const int w = m_anchor->width();
    const int h = m_anchor->height();
    const int x = static_cast<int>(g.x() - width() * m_arrowPosition + w / 2);
    // Left and right arrows: the tip level with the anchor's centre.
    const int y = static_cast<int>(g.y() + h / 2 - height() * m_arrowPosition);
    // The bubble goes on the side opposite its arrow: ArrowLeft places it to the right of the
    // anchor. ArrowBottom falls to the default, above the anchor.
    switch (m_arrowSide) {
    case ArrowLeft:
        return { g.x() + w, y };
    case ArrowRight:
        return { g.x() - width(), y };
    case ArrowTop:
        return { x, g.y() + h };
    default:
        return { x, g.y() - height() };
    }
}

bool BubbleTipsWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A closable bubble ignores hovering and stays until it is hidden otherwise. The event is
    // passed on, so the anchor still handles it.
    if (watched == m_anchor && !m_closable) {
        if (event->type() == QEvent::Enter)
            showAtAnchor();
        else if (event->type() == QEvent::Leave)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void BubbleTipsWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (m_anchor) {
        // The made-up Leave passes through eventFilter, which hides a hover tip, and also reaches
        // the anchor itself. sendEvent delivers it before returning, so an event on the stack is
        // enough.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_anchor, &leave);
    }
}

void BubbleTipsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    const QRectF body(kBodyInset, kBodyInset, width() - 2 * kBodyInset, height() - 2 * kBodyInset);
    painter.drawRoundedRect(body, m_radius, m_radius, Qt::AbsoluteSize);
    const QPolygonF arrow = arrowPolygon(m_arrowSide, m_arrowPosition, width(), height());
    if (!arrow.isEmpty())
        painter.drawPolygon(arrow, Qt::OddEvenFill);
}
