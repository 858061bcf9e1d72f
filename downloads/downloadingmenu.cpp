/*
 * A chosen button emits its own signal first and closes the menu after it, while a loss of focus
 * emits sClose and then closes it.
 */
#include "downloadingmenu.h"

#include "ui_downloadingmenu.h"

#include "app/textmetrics.h"

DownloadingMenu::DownloadingMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::DownloadingMenu>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCaptionHeight(0);
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    setBorderRadius(6);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    connect(m_ui->download_end_btn, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
    connect(m_ui->copyLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(m_ui->openLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
}

DownloadingMenu::~DownloadingMenu() = default;

void DownloadingMenu::setEndDownloadVisible(bool visible)
{
    m_ui->download_end_btn->setVisible(visible);
    resize(186, visible ? 143 : 96);
    const int textPixels = textWidth(m_ui->openLinkBtn->text(), m_ui->openLinkBtn->font());
    // The menu is at least 186 wide: a 70 pixel label gives 170, not over 186, so it stays at 186,
    // while a 90 pixel label gives 190 and gets 200.
    setFixedWidth(textPixels + 100 > 186 ? textPixels + 110 : 186);
}

void DownloadingMenu::onEndBtnClick()
{
    emit sEndClicked();
    close();
}

void DownloadingMenu::onOpenLinkClicked()
{
    emit sOpenLink();
    close();
}

void DownloadingMenu::onCopyLinkClicked()
{
    emit sCopyLink();
    close();
}

void DownloadingMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    // Hiding moves the focus once more.
    if (m_closing)
        return;
    // Set before the signal and close(), so the second focus event stops at the test above and
    // sClose is emitted once.
    m_closing = true;
    emit sClose();
    close();
}
