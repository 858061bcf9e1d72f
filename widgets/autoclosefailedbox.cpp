/*
 * Reports a failure in a toast that closes itself: showMessage builds one, gives it the text,
 * centres it and passes it to presentToast.
 */
#include "autoclosefailedbox.h"

#include "selfclosingwindow.h"
#include "ui_autoclosefailedbox.h"

namespace {

const int kTimeoutMs = 2500;

} // namespace

AutoCloseFailedBox::AutoCloseFailedBox(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoCloseFailedBox>())
{
    m_ui->setupUi(this);
    makeToast(this, m_ui->msgText, kTimeoutMs);
}

AutoCloseFailedBox::~AutoCloseFailedBox() = default;

int AutoCloseFailedBox::setMessageText(const QString &text)
{
    return setToastText(m_ui->msgText, text);
}

void AutoCloseFailedBox::showMessage(const QString &text, const QRect &rect, QWidget *parent, bool modal)
{
    auto *toast = new AutoCloseFailedBox(parent);
    const int width = toast->setMessageText(text);
    // A 200 px toast on a rect 600 px wide starts 200 px in; a toast wider than the rect overhangs
    // it evenly.
    const QPoint topLeft(rect.left() + (rect.width() - width) / 2, rect.top() + (rect.height() - toast->height()) / 2);
    presentToast(toast, QRect(topLeft, QSize(width, toast->height())), modal);
}
