#include "headingfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

namespace {

// A glyph's ink may reach a pixel past its advance at either end.
constexpr int kInkLeeway = 2;

} // namespace

void HeadingFit::keep(QLabel *heading)
{
    heading->installEventFilter(new HeadingFit(heading));
}

HeadingFit::HeadingFit(QLabel *heading)
    : QObject(heading)
    , m_heading(heading)
{
}

bool HeadingFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint
        && (m_heading->text() != m_fittedText || m_heading->width() != m_fittedWidth))
        fit();
    return QObject::eventFilter(watched, event);
}

void HeadingFit::fit()
{
    m_fittedText = m_heading->text();
    m_fittedWidth = m_heading->width();
    if (m_heading->wordWrap() || Qt::mightBeRichText(m_fittedText))
        return;
    QFont font = m_heading->font();
    if (m_lookPixelSize == 0)
        m_lookPixelSize = font.pixelSize();
    if (m_lookPixelSize <= 0)
        return;
    const int room = m_heading->contentsRect().width() - 2 * m_heading->margin() - kInkLeeway;
    int size = m_lookPixelSize;
    font.setPixelSize(size);
    while (size > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(m_fittedText) > room)
        font.setPixelSize(--size);
    if (size == m_heading->font().pixelSize())
        return;
    // The card's rules set the heading's size; the label's own rule is the one that outweighs them.
    m_heading->setStyleSheet(size == m_lookPixelSize ? QString() : QStringLiteral("font-size: %1px;").arg(size));
}
