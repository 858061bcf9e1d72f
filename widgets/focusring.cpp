#include "focusring.h"

#include "app/appcolor.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

constexpr int kGap = 4;
constexpr int kLine = 2;
constexpr qreal kRadius = 6;
const char kFallbackColour[] = "#1C8DFC";

bool cameByKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

FocusRing::FocusRing(QWidget *form)
    : QFrame(form)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_colour = QColor(AppColor::instance()->appTheme());
    if (!m_colour.isValid())
        m_colour = QColor(QLatin1String(kFallbackColour));
    hide();
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (control != this && (control->focusPolicy() & Qt::TabFocus))
            control->installEventFilter(this);
    }
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && cameByKeyboard(static_cast<QFocusEvent *>(event)->reason()))
        surround(static_cast<QWidget *>(watched));
    else if (type == QEvent::FocusOut || type == QEvent::MouseButtonPress)
        hide();
    else if ((type == QEvent::Move || type == QEvent::Resize) && isVisible() && m_followed.contains(watched))
        place();
    return QFrame::eventFilter(watched, event);
}

// A control taking the focus often moves a moment later, its row laid out anew (a box that widens while it has
// the focus gives the room back as the focus leaves): the ring follows the control and each widget it sits in.
void FocusRing::surround(QWidget *control)
{
    m_control = control;
    m_followed.clear();
    for (QWidget *widget = control; widget && widget != parentWidget(); widget = widget->parentWidget()) {
        m_followed.append(widget);
        widget->installEventFilter(this);
    }
    place();
    raise();
    show();
}

void FocusRing::place()
{
    if (!m_control)
        return;
    const QRect place(m_control->mapTo(parentWidget(), QPoint(0, 0)), m_control->size());
    setGeometry(place.adjusted(-kGap, -kGap, kGap, kGap));
}

void FocusRing::paintEvent(QPaintEvent *)
{
    // The edition's colour outside and white inside: one of them stands out on any ground, the accent-coloured
    // title bar included.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_colour, kLine));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    painter.setPen(QPen(Qt::white, kLine));
    painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), kRadius - 2, kRadius - 2);
}
