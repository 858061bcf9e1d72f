#pragma once

#include "widgets/menubuttonbase.h"

namespace Ui {
class MenuSubButton;
}

// Second-level navigation entry: like MenuButton without a sheet of its own, and its badge shows any number but 0.
class MenuSubButton : public MenuButtonBase
{
    Q_OBJECT
public:
    explicit MenuSubButton(QWidget *parent = nullptr);
    ~MenuSubButton() override;

    void setIcons(const QPixmap &unchecked, const QPixmap &checked);
    void setNumber(unsigned number);

private:
    Ui::MenuSubButton *m_ui;
};
