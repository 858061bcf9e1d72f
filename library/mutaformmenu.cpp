/*
 * Turns a click on one of the menu's entries into sAddConverter with that entry's index, and
 * closes the menu as soon as focus leaves it.
 */
#include "mutaformmenu.h"

#include "ui_mutaformmenu.h"

#include "library/rowmenu.h"

#include <QFrame>

namespace {

constexpr int kWithoutMergerHeight = 156;

} // namespace

MutaformMenu::MutaformMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::mutaform_menuClass>())
{
    m_ui->setupUi(contentFrame());
    RowMenu::finish(this, false, 500);
    // The last argument, 0 to 3, is the index that sAddConverter carries, so receivers depend on
    // these numbers.
    RowMenu::connectEntry(this, m_ui->downloadedMenuPlayBtn, &MutaformMenu::sAddConverter, 0);
    RowMenu::connectEntry(this, m_ui->downloadedMenuAddPlaylistBtn, &MutaformMenu::sAddConverter, 1);
    RowMenu::connectEntry(this, m_ui->downloadedMenuFileLocationBtn, &MutaformMenu::sAddConverter, 2);
    RowMenu::connectEntry(this, m_ui->downloadedMenuOpenLinkBtn, &MutaformMenu::sAddConverter, 3);
}

MutaformMenu::~MutaformMenu() = default;

void MutaformMenu::setMergerVisible(bool visible)
{
    m_ui->downloadedMenuOpenLinkBtn->setVisible(visible);
    setFixedHeight(kWithoutMergerHeight);
}

void MutaformMenu::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Sent before close(), while the menu surely still exists.
    emit sClose();
    close();
}
