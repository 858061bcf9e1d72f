/*
 * Shrinks a label's font through its style sheet until the text fits the width. The event filter
 * watches Show and Paint, stale compares the label with what the last fit stored, and fit
 * measures, writes the sheet and lets growToLine correct the height.
 */
#include "cardtextfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>

namespace {

// A glyph's ink may reach a pixel past its advance at either end.
constexpr int kInkLeeway = 2;

} // namespace

void CardTextFit::keep(QLabel *label, int sideRoom)
{
    // The label is the filter's parent, so m_label cannot dangle.
    label->installEventFilter(new CardTextFit(label, sideRoom));
}

CardTextFit::CardTextFit(QLabel *label, int sideRoom)
    : QObject(label)
    , m_label(label)
    , m_sideRoom(sideRoom)
{
}

bool CardTextFit::eventFilter(QObject *watched, QEvent *event)
{
    // Its size and style change outside a paint: a new text is fitted just after the paint that shows it.
    if (event->type() == QEvent::Show && stale())
        fit();
    else if (event->type() == QEvent::Paint && stale() && !m_queued) {
        m_queued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared first so a later paint can queue again; staleness is retested because a
                // Show may have fitted the label meanwhile.
                m_queued = false;
                if (stale())
                    fit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

bool CardTextFit::stale() const
{
    return m_lookPixelSize == 0 || m_label->styleSheet() != m_fittedSheet || m_label->text() != m_fittedText
        || m_label->width() != m_fittedWidth;
}

void CardTextFit::fit()
{
    const QString sheet = m_label->styleSheet();
    // A sheet that fit did not write means the look changed, so its size is read anew. Reading it
    // from a fitted label would make the shrunken size the new starting point.
    if (m_lookPixelSize == 0 || sheet != m_fittedSheet) {
        m_lookSheet = sheet;
        m_lookPixelSize = m_label->font().pixelSize();
    }
    // Stored before the early return, so rich text or a font set in points (pixelSize -1) is not
    // retried at each paint.
    m_fittedText = m_label->text();
    m_fittedWidth = m_label->width();
    m_fittedSheet = sheet;
    if (m_lookPixelSize <= 0 || Qt::mightBeRichText(m_fittedText))
        return;
    const int size = fittingPixelSize();
    // The card's rules set the text's size; a rule of the label's own outweighs them.
    m_fittedSheet = size == m_lookPixelSize
        ? m_lookSheet
        : m_lookSheet + QStringLiteral("QLabel#%1 { font-size: %2px; }").arg(m_label->objectName()).arg(size);
    if (m_fittedSheet != sheet)
        m_label->setStyleSheet(m_fittedSheet);
    growToLine();
}

int CardTextFit::fittingPixelSize() const
{
    // With contents 200 wide, margin 0 and sideRoom 10, the room is 200 - 20 - 2 = 178.
    const int room = m_label->contentsRect().width() - 2 * (m_label->margin() + m_sideRoom) - kInkLeeway;
    QFont font = m_label->font();
    int size = m_lookPixelSize;
    font.setPixelSize(size);
    while (size > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(m_fittedText) > room)
        font.setPixelSize(--size);
    return size;
}

void CardTextFit::growToLine()
{
    const QLayout *layout = m_label->parentWidget() ? m_label->parentWidget()->layout() : nullptr;
    const int line = m_label->fontMetrics().height();
    // A label managed by a layout keeps the height the layout gives it.
    if ((layout && layout->indexOf(m_label) >= 0) || m_label->height() >= line)
        return;
    QRect grown = m_label->geometry();
    // For a line of 24 and a height of 18 the top moves up 3, and the new height adds 3 below.
    grown.adjust(0, -(line - grown.height()) / 2, 0, 0);
    grown.setHeight(line);
    m_label->setGeometry(grown);
}
