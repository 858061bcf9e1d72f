#include "autoclosemessagebox.h"

#include "selfclosingwindow.h"
#include "ui_autoclosemessagebox.h"

#include "app/textmetrics.h"

#include <QPixmap>
#include <QPushButton>

namespace {

const int kDefaultTimeoutMs = 2500;

// Centred on the bottom of `rect`.
QRect bottomCentred(const QRect &rect, const QSize &size)
{
    return QRect(QPoint(rect.left() + (rect.width() - size.width()) / 2, rect.bottom() - size.height()), size);
}

} // namespace

AutoCloseMessageBox::AutoCloseMessageBox(QWidget *parent, int timeoutMs)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoCloseMessageBox>())
{
    m_ui->setupUi(this);
    // A negative time would start no timer and leave a modal toast open for good.
    makeToast(this, m_ui->msgText, timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
}

AutoCloseMessageBox::~AutoCloseMessageBox() = default;

int AutoCloseMessageBox::setMessageText(const QString &text)
{
    return setToastText(m_ui->msgText, text);
}

void AutoCloseMessageBox::showMessage(const QString &text, const QRect &rect, QWidget *parent, int elideWidth,
                                      int timeoutMs, bool leftAlign, bool modal)
{
    auto *toast = new AutoCloseMessageBox(parent, timeoutMs);
    const QString shown = elideWidth != 0 ? elideTextMiddle(text, toast->m_ui->msgText->font(), elideWidth) : text;
    const int width = toast->setMessageText(shown);
    const int x = leftAlign ? rect.left() : rect.left() + (rect.width() - width) / 2;
    const int y = rect.top() + (rect.height() - toast->height()) / 2;
    presentToast(toast, QRect(x, y, width, toast->height()), modal);
}

AutoCloseMessageBox *AutoCloseMessageBox::withAction(const QString &text, const QString &actionText,
                                                     std::function<void()> action, const QRect &rect, QWidget *parent,
                                                     int timeoutMs)
{
    auto *toast = new AutoCloseMessageBox(parent, timeoutMs);
    QPushButton *button = toast->m_ui->actionBtn;
    button->setText(actionText);
    button->show();
    button->ensurePolished();
    connect(button, &QPushButton::clicked, toast, [toast, action = std::move(action)] {
        action();
        toast->close();
    });
    const int spacing = toast->m_ui->widget_2->layout()->spacing();
    const int width = toast->setMessageText(text) + spacing + button->sizeHint().width();
    toast->resize(width, toast->height());
    toast->placeAtBottomOf(rect);
    // Polished as a shown toast is, so that a look given before it shows (showAsFailure) takes.
    toast->ensurePolished();
    return toast;
}

// Colours only: the text keeps its font, and so the width the toast was given for it.
void AutoCloseMessageBox::showAsFailure()
{
    m_ui->widget_2->setStyleSheet(QStringLiteral("QWidget { background: #FEF0F0; border-radius: 4px; }"
                                                 " #widget_2 { border: 1px solid #FDE2E2; }"));
    m_ui->msgText_2->setPixmap(QPixmap(QStringLiteral(":/image/msg_failed_icon@2x.png")));
    m_ui->msgText->setStyleSheet(
        m_ui->msgText->styleSheet().replace(QLatin1String("#3DAF35"), QLatin1String("#F85959")));
}

QRect AutoCloseMessageBox::placeAtBottomOf(const QRect &rect)
{
    const QRect placed = clampedToScreen(bottomCentred(rect, size()));
    move(placed.topLeft());
    m_anchor = QPoint(placed.left() + placed.width() / 2, placed.top());
    return placed;
}

// Placed by where it was put, not by the place the window system reported last: under a window manager that
// report can lag behind the first placement, and the toast walked off to the screen's corner.
void AutoCloseMessageBox::replaceText(const QString &text)
{
    setMessageText(text);
    adjustSize();
    move(m_anchor.x() - width() / 2, m_anchor.y());
}

QFont AutoCloseMessageBox::messageFont()
{
    static const QFont font = [] {
        const AutoCloseMessageBox probe(nullptr, 800);
        return probe.m_ui->msgText->font();
    }();
    return font;
}
