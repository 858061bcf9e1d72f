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
    if (event->type() == QEvent::FocusIn && cameByKeyboard(static_cast<QFocusEvent *>(event)->reason()))
        surround(static_cast<QWidget *>(watched));
    else if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress)
        hide();
    return QFrame::eventFilter(watched, event);
}

void FocusRing::surround(QWidget *control)
{
    const QRect place(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
    setGeometry(place.adjusted(-kGap, -kGap, kGap, kGap));
    raise();
    show();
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
