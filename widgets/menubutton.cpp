/*
 * Drives a navigation entry whose look has two sources: the button's sheet gives the backgrounds,
 * while code sets the icon and the title colour. The constructor hands the form's labels to the
 * base, whose toggled connection then reaches the override here. Pointer events put an unchecked
 * entry back to its resting look.
 */
#include "menubutton.h"

#include "ui_menubutton.h"

#include "app/appcolor.h"

namespace {
const QString kTitleGrey = QStringLiteral("#5C5C5C");
const QString kTitleWhite = QStringLiteral("#FFFFFF");
} // namespace

MenuButton::MenuButton(QWidget *parent)
    : MenuButtonBase(parent)
    , m_ui(new Ui::MenuButton)
{
    m_ui->setupUi(this);
    setStyleSheet(
        QStringLiteral("QPushButton {background:transparent; text-align: left; padding-left:57px; font-size: 14px; "
                       "font-weight:400; color: #FFFFFF; border-radius:0px; line-height: 22px; } QPushButton QLabel "
                       "{font-size:14px; font-weight:400; color: #5C5C5C; }QPushButton[checked=\"true\"] QLabel "
                       "{color: #FFFFFF; }QPushButton #number {border-radius:3px; line-height: 13px; text-align: "
                       "center; font-size:11px; font-weight:600; color: #FFFFFF; background:%1; "
                       "}QPushButton:checked{ background: %2; }QPushButton:!checked:hover { background: %3; }")
            .arg(AppColor::instance()->badge(), QStringLiteral("rgba(83, 170, 255, 1)"),
                 QStringLiteral("rgba(217, 236, 255, 1)")));
    // Needs the labels that setupUi() makes, so it comes after it.
    adoptParts(m_ui->head, m_ui->title, m_ui->number, m_ui->tail);
}

MenuButton::~MenuButton()
{
    delete m_ui;
}

void MenuButton::setIcons(const QPixmap &unchecked, const QPixmap &checked)
{
    takeIcons(unchecked, checked, 16);
    // Follows the current state, because an entry that is already checked sends no toggled signal
    // to correct its icon.
    head()->setPixmap(isChecked() ? checked : unchecked);
}

void MenuButton::setNumber(unsigned number)
{
    showNumber(number);
}

void MenuButton::onToggled(bool checked)
{
    // The label's own sheet takes precedence over the colour the button's sheet gives it, so each
    // toggle has to set it.
    setTitleColor(checked ? kTitleWhite : kTitleGrey);
    MenuButtonBase::onToggled(checked);
}

// A checked entry keeps its look under the pointer; the hover background of an unchecked one is the sheet's.
void MenuButton::enterEvent(QEvent *event)
{
    showRestingLook();
    MenuButtonBase::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    showRestingLook();
    MenuButtonBase::leaveEvent(event);
}

void MenuButton::showRestingLook()
{
    if (isChecked())
        return;
    head()->setPixmap(m_unchecked);
    setTitleColor(kTitleGrey);
}

void MenuButton::setTitleColor(const QString &color)
{
    const QString sheet = QStringLiteral("color: %1;").arg(color);
    // Applying a sheet restyles the label, so an unchanged colour is skipped; otherwise each pass
    // of the pointer would pay for it.
    if (title()->styleSheet() != sheet)
        title()->setStyleSheet(sheet);
}
