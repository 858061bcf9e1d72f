#pragma once

#include "widgets/menubuttonbase.h"

namespace Ui {
class MenuButton;
}

// Entry of the main window's navigation column: icon and title colour follow the check state, the background
// comes from the sheet.
class MenuButton : public MenuButtonBase
{
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);
    ~MenuButton() override;

    void setIcons(const QPixmap &unchecked, const QPixmap &checked);
    // Sets text and width of the badge; the navigation keeps the badge hidden.
    void setNumber(unsigned number);

public slots:
    void onToggled(bool checked) override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showRestingLook();
    void setTitleColor(const QString &color);

    Ui::MenuButton *m_ui;
};
