#include "focusring.h"

#include "app/appcolor.h"

#include <QFocusEvent>

namespace {

constexpr int kGap = 4;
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
    QString colour = AppColor::instance()->appTheme();
    if (colour.isEmpty())
        colour = QLatin1String(kFallbackColour);
    setStyleSheet(QStringLiteral("QFrame#focusRing { border: 2px solid %1; border-radius: 6px; background: "
                                 "transparent; }")
                      .arg(colour));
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
