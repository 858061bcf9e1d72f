#include "messagedialog.h"

#include "widgets/stdlabel.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kMessageWidth = 328;

const char kAccentButton[] = "QPushButton { color: #FFFFFF; font-size: 14px; font-weight: 460; background: rgba(28, "
                             "141, 252, 1); padding: 0 16px; border-radius: 4px; }"
                             "QPushButton:hover, QPushButton:pressed { background: rgba(28, 141, 252, 0.7); }";

QPushButton *newButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

QWidget *newPage(const QString &name, QWidget *parent, QHBoxLayout **layout)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    *layout = new QHBoxLayout(page);
    (*layout)->setSpacing(6);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return page;
}

} // namespace

MessageDialog::MessageDialog(const QString &text, QWidget *parent, int page, bool stayOnTop)
    : BaseDialog(parent, true)
{
    Qt::WindowFlags flags = windowFlags() | Qt::Popup;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(24);
    buildForm();
    adjustToContent();
    setBorderRadius(16);
    setPageAndText(page, text);
    connect(m_msgLabel, &StdLabel::sClicked, this, &MessageDialog::openLink);
    m_closeBtn->raise();
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tryBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Once laid out, a long message grows the window downwards.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::buildForm()
{
    QFrame *frame = contentFrame();
    frame->resize(360, 122);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 0; border-radius: 16px; } QPushButton { font-size: 14px; }"
                                        "QFrame#baseMainFrame { background-color: #FFFFFF; }"));
    auto *verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(frame);
    title->setObjectName(QStringLiteral("widget_title"));
    title->setFixedHeight(24);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(21, 8, 12, 0);
    titleLayout->addStretch();
    m_closeBtn = newButton(QStringLiteral("closeBtn"), title);
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/close@2x.png")));
    m_closeBtn->setIconSize(QSize(20, 20));
    titleLayout->addWidget(m_closeBtn);
    verticalLayout->addWidget(title);

    auto *messageRow = new QWidget(frame);
    messageRow->setObjectName(QStringLiteral("widget_2"));
    messageRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    auto *messageLayout = new QHBoxLayout(messageRow);
    messageLayout->setSpacing(0);
    messageLayout->setContentsMargins(16, 0, 16, 0);
    m_msgLabel = new StdLabel(messageRow);
    m_msgLabel->setObjectName(QStringLiteral("msgLabel"));
    m_msgLabel->setFixedWidth(kMessageWidth);
    m_msgLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_msgLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #101417; font-weight: 400;"));
    m_msgLabel->setAlignment(Qt::AlignCenter);
    m_msgLabel->setWordWrap(true);
    messageLayout->addWidget(m_msgLabel);
    verticalLayout->addWidget(messageRow);
    verticalLayout->addSpacing(16);

    auto *buttonArea = new QWidget(frame);
    buttonArea->setObjectName(QStringLiteral("widget"));
    buttonArea->setMaximumHeight(76);
    auto *buttonLayout = new QHBoxLayout(buttonArea);
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(buttonArea);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setMaximumHeight(40);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_stackedWidget);
    buttonLayout->addStretch();

    QHBoxLayout *pageLayout = nullptr;
    QWidget *page0 = newPage(QStringLiteral("page_0"), m_stackedWidget, &pageLayout);
    m_cancelBtn = newButton(QStringLiteral("cancelBtn"), page0);
    m_cancelBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_cancelBtn->setMinimumSize(120, 40);
    m_cancelBtn->setMaximumHeight(40);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_cancelBtn->setText(tr("Cancel"));
    m_cancelBtn->setStyleSheet(QStringLiteral("QPushButton, QPushButton:hover, QPushButton:pressed { background: #FFF; "
                                              "color: #9C9C9C; font-size: 14px; font-weight: 460; border-radius: 4px; "
                                              "border: 1px solid #EFEFEF; }"));
    m_tryBtn = newButton(QStringLiteral("tryBtn"), page0);
    m_tryBtn->setMinimumSize(110, 40);
    m_tryBtn->setCursor(Qt::PointingHandCursor);
    m_tryBtn->setText(tr("Try again"));
    m_tryBtn->setAutoDefault(true);
    m_tryBtn->setDefault(true);
    m_tryBtn->setStyleSheet(QLatin1String(kAccentButton));
    pageLayout->addWidget(m_cancelBtn);
    pageLayout->addStretch();
    pageLayout->addWidget(m_tryBtn);
    m_stackedWidget->addWidget(page0);

    QWidget *page1 = newPage(QStringLiteral("page_1"), m_stackedWidget, &pageLayout);
    m_okBtn = newButton(QStringLiteral("okBtn"), page1);
    m_okBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_okBtn->setMinimumSize(110, 32);
    m_okBtn->setMaximumSize(300, 32);
    m_okBtn->setText(tr("OK"));
    m_okBtn->setStyleSheet(QLatin1String(kAccentButton));
    pageLayout->addStretch();
    pageLayout->addWidget(m_okBtn);
    pageLayout->addStretch();
    m_stackedWidget->addWidget(page1);

    verticalLayout->addWidget(buttonArea);
    verticalLayout->addSpacing(24);
}

void MessageDialog::setPageAndText(int page, const QString &text)
{
    m_stackedWidget->setCurrentIndex(page);
    if (page == 0)
        setWindowModality(Qt::ApplicationModal);
    m_msgLabel->setText(text);
    m_msgLabel->adjustSize();
}

void MessageDialog::setCancelText(const QString &text)
{
    m_cancelBtn->setText(text);
}

void MessageDialog::setLink(const QUrl &link)
{
    m_msgLabel->setTextFormat(Qt::RichText);
    m_msgLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_msgLabel->setOpenExternalLinks(true);
    m_msgLabel->setCursor(Qt::PointingHandCursor);
    m_link = link;
}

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

bool MessageDialog::confirm(const QString &text, const QString &acceptText, QWidget *parent)
{
    MessageDialog dialog(text, parent, 1, false);
    dialog.m_okBtn->setText(acceptText);
    return dialog.exec() != 0;
}

MessageDialog *MessageDialog::showModeless(const QString &text, const QUrl &link, QWidget *parent, int page)
{
    auto *dialog = new MessageDialog(text, parent, page, false);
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
    dialog->m_tryBtn->setText(acceptText);
    dialog->m_cancelBtn->setText(cancelText);
    dialog->show();
    if (parent) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        dialog->move(origin.x() + parent->width() / 2 - dialog->width() / 2,
                     origin.y() + parent->height() / 2 - dialog->height() / 2);
    }
    return dialog->exec() != 0;
}
