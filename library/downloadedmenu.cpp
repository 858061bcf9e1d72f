/*
 * Connects each button of the menu's form with one of the menu's signals and hides the entries
 * that a row cannot use. The row calls the visibility setters before it places and shows the menu,
 * because each of them also fixes the height of the whole window.
 */
#include "downloadedmenu.h"

#include "ui_downloadedmenu.h"

#include "library/rowmenu.h"

#include <QFrame>

namespace {

constexpr int kShortHeight = 246;
constexpr int kWithLinksHeight = 280;
constexpr int kWithoutLinksHeight = 260;

} // namespace

DownloadedMenu::DownloadedMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::DownloadedMenu>())
{
    m_ui->setupUi(contentFrame());
    RowMenu::finish(this, true, 400);
    RowMenu::connectEntry(this, m_ui->downloadedMenuPlayBtn, &DownloadedMenu::sPlay);
    RowMenu::connectEntry(this, m_ui->downloadedMenuAddPlaylistBtn, &DownloadedMenu::sAddPlaylist);
    RowMenu::connectEntry(this, m_ui->downloadedMenuFileLocationBtn, &DownloadedMenu::sFileLocation);
    RowMenu::connectEntry(this, m_ui->downloadedMenuOpenLinkBtn, &DownloadedMenu::sOpenLink);
    RowMenu::connectEntry(this, m_ui->downloadedMenuCopyLinkBtn, &DownloadedMenu::sCopyLink);
    RowMenu::connectEntry(this, m_ui->downloadedMenuID3Btn, &DownloadedMenu::sOpenLinkID3);
    RowMenu::connectEntry(this, m_ui->downloadedMenuCopyLrcBtn, &DownloadedMenu::sOpenLinkLrc);
    RowMenu::connectEntry(this, m_ui->downloadedMenuDeleteBtn, &DownloadedMenu::sDelete);
}

// Defined here, where the form class is complete, as the unique_ptr needs it to be.
DownloadedMenu::~DownloadedMenu() = default;

void DownloadedMenu::setAddPlaylistVisible(bool visible)
{
    m_ui->downloadedMenuAddPlaylistBtn->setVisible(visible);
    setFixedHeight(kShortHeight);
}

void DownloadedMenu::setPlayVisible(bool visible)
{
    m_ui->downloadedMenuPlayBtn->setVisible(visible);
    setFixedHeight(kShortHeight);
}

void DownloadedMenu::setID3LrcVisible(bool visible)
{
    m_ui->downloadedMenuID3Btn->setVisible(visible);
    m_ui->downloadedMenuCopyLrcBtn->setVisible(visible);
    // The setter called last decides the height. For a video row, setAddPlaylistVisible(false)
    // sets 246 and this call with false then sets 260, which stays.
    setFixedHeight(visible ? kWithLinksHeight : kWithoutLinksHeight);
}

void DownloadedMenu::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Sent before close(), so a listener is told while the menu still exists.
    emit sClose();
    close();
}
