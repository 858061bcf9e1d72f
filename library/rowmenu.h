#pragma once

#include <QAbstractButton>
#include <QString>

class BaseDialog;

// What the row menus share: their look, their window set-up and how an entry answers a click.
namespace RowMenu {

// Borderless entries on white with a pale hover; `rules` draws a line under every entry but the last.
QString styleSheet(bool rules, int fontWeight);
// After the form is laid on the content frame: no caption, the window fitted round it, rounded, focused,
// closed by Escape, and freed once closed.
void finish(BaseDialog *menu, bool rules, int fontWeight);

// A click on the entry emits the menu's signal, then closes the menu.
template<typename Menu, typename... Args>
void connectEntry(Menu *menu, QAbstractButton *entry, void (Menu::*signal)(Args...), Args... args)
{
    QObject::connect(entry, &QAbstractButton::clicked, menu, [=] {
        emit(menu->*signal)(args...);
        menu->close();
    });
}

} // namespace RowMenu
