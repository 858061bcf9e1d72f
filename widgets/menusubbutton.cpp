/*
 * A navigation entry with 14 pixel icons that leaves toggling to the base and hides its badge at
 * zero.
 */
#include "menusubbutton.h"

#include "ui_menusubbutton.h"

#include <QLabel>

MenuSubButton::MenuSubButton(QWidget *parent)
    : MenuButtonBase(parent)
    , m_ui(new Ui::MenuSubButton)
{
    m_ui->setupUi(this);
    adoptParts(m_ui->head, m_ui->title, m_ui->number, m_ui->tail);
}

MenuSubButton::~MenuSubButton()
{
    delete m_ui;
}

void MenuSubButton::setIcons(const QPixmap &unchecked, const QPixmap &checked)
{
    takeIcons(unchecked, checked, 14);
    head()->setPixmap(unchecked);
}

void MenuSubButton::setNumber(unsigned number)
{
    showNumber(number);
    // The parameter hides the number() accessor, so this-> is needed to reach the label.
    this->number()->setVisible(number != 0);
}
