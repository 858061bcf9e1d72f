/*
 * Lays out one card with two pages and offers static helpers that show it in different ways.
 * showMessage, confirm and askCentered block in exec and own the dialog themselves, while
 * showModeless returns a dialog that deletes itself. Accepting buttons end in accept and the
 * others in reject, so the blocking helpers read any non-zero result as yes.
 */
#include "messagedialog.h"

#include "ui_messagedialog.h"

#include <QDesktopServices>
#include <QTimer>

#include <memory>

MessageDialog::MessageDialog(const QString &text, QWidget *parent, int page, bool stayOnTop)
    : BaseDialog(parent, true)
    , m_ui(new Ui::MessageDialog)
{
    Qt::WindowFlags flags = windowFlags() | Qt::Popup;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(24);
    // The content is built inside the base's frame, so adjustToContent has to come after it.
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setBorderRadius(16);
    setPageAndText(page, text);
    connect(m_ui->msgLabel, &StdLabel::sClicked, this, &MessageDialog::openLink);
    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->tryBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Once laid out, a long message grows the window downwards.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

MessageDialog::~MessageDialog()
{
    delete m_ui;
}

QPushButton *MessageDialog::acceptButton() const
{
    return m_ui->tryBtn;
}

// Call it before the dialog is shown: a modality set on a visible window takes effect only once it
// is hidden and shown again. Going to page 1 later does not undo the modality set for page 0.
void MessageDialog::setPageAndText(int page, const QString &text)
{
    m_ui->stackedWidget->setCurrentIndex(page);
    if (page == 0)
        setWindowModality(Qt::ApplicationModal);
    m_ui->msgLabel->setText(text);
    m_ui->msgLabel->adjustSize();
}

void MessageDialog::setCancelText(const QString &text)
{
    m_ui->cancelBtn->setText(text);
}

void MessageDialog::setLink(const QUrl &link)
{
    m_ui->msgLabel->setTextFormat(Qt::RichText);
    m_ui->msgLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_ui->msgLabel->setOpenExternalLinks(true);
    m_ui->msgLabel->setCursor(Qt::PointingHandCursor);
    m_link = link;
}

// Connected for every message, but without a link from setLink a click does nothing. If the system
// reports that it couldn't open the link, a blank page is tried instead.
void MessageDialog::openLink()
{
    if (m_link.isEmpty())
        return;
    if (!QDesktopServices::openUrl(m_link))
        QDesktopServices::openUrl(QUrl(QStringLiteral("about:blank")));
}

void MessageDialog::showMessage(const QString &text, QWidget *parent)
{
    MessageDialog dialog(text, parent, 1, false);
    dialog.exec();
}

// Uses page 1, whose only answer button carries the given text; closing the card any other way
// counts as no.
bool MessageDialog::confirm(const QString &text, const QString &acceptText, QWidget *parent)
{
    MessageDialog dialog(text, parent, 1, false);
    dialog.m_ui->okBtn->setText(acceptText);
    return dialog.exec() != 0;
}

MessageDialog *MessageDialog::showModeless(const QString &text, const QUrl &link, QWidget *parent, int page)
{
    auto *dialog = new MessageDialog(text, parent, page, false);
    // Needs a dialog made with new, and the returned pointer is dead once the dialog closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLink(link);
    dialog->show();
    return dialog;
}

bool MessageDialog::askCentered(const QString &text, const QString &acceptText, QWidget *parent, int page,
                                const QString &objectName, const QString &cancelText, bool stayOnTop)
{
    // Owned here rather than deleted on close: exec's result is read after the window closed.
    std::unique_ptr<MessageDialog> dialog(new MessageDialog(text, parent, page, stayOnTop));
    dialog->setObjectName(objectName);
    dialog->m_ui->tryBtn->setText(acceptText);
    dialog->m_ui->cancelBtn->setText(cancelText);
    // Shown before it is moved, so that its size is settled for the centring. A parent at x 200,
    // 1000 wide, and a dialog 400 wide give 200 + 500 - 200 = 500. Without a parent the position
    // is left alone.
    dialog->show();
    if (parent) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        dialog->move(origin.x() + parent->width() / 2 - dialog->width() / 2,
                     origin.y() + parent->height() / 2 - dialog->height() / 2);
    }
    return dialog->exec() != 0;
}
