/*
 * Paints a button's image and hover colour in an OpenGL child laid over the button. The overlay
 * lets mouse events through, so it learns of hover, press and resize by filtering the button's
 * events and repaints from the button's own state. The button is its parent and deletes it.
 */
#include "closecrossoverlay.h"

#include <QAbstractButton>
#include <QEvent>
#include <QOpenGLContext>
#include <QPainter>

void CloseCrossOverlay::addTo(QAbstractButton *button, const QString &image, const QColor &hover)
{
    const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    if (shared && shared->isValid())
        new CloseCrossOverlay(button, image, hover);
}

CloseCrossOverlay::CloseCrossOverlay(QAbstractButton *button, const QString &image, const QColor &hover)
    : QOpenGLWidget(button)
    , m_button(button)
    , m_image(image)
    , m_hover(hover)
{
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(button->rect());
    button->installEventFilter(this);
}

void CloseCrossOverlay::paintGL()
{
    QPainter painter(this);
    // Source mode writes the alpha too, so a transparent fill really empties the area; blended
    // over, it would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), m_button->underMouse() || m_button->isDown() ? m_hover : QColor(Qt::transparent));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Scaled to fit and centred: a 20x10 image on a 30x30 button is drawn 30x15 at (0, 7).
    const QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_image);
}

bool CloseCrossOverlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(m_button->rect());
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        update();
        break;
    default:
        break;
    }
    return QOpenGLWidget::eventFilter(watched, event);
}
