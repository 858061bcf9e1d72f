#pragma once

#include "widgets/dropdownbase.h"

// White drop-down with a grey border whose arrow turns while the list is open and whose list grows with the item
// count up to eight rows.
class IconDropdown : public DropdownBase
{
    Q_OBJECT
public:
    explicit IconDropdown(QWidget *parent = nullptr);

    void addIconItem(const QString &text, const QVariant &userData = QVariant());
    void showPopup() override;

protected:
    QString defaultStyleBlock() const override;
    void placeParts(bool resized) override;
    void changeEvent(QEvent *event) override;

private:
    void fitListHeight();
};
