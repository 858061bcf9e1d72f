#pragma once

#include "widgets/dropdownbase.h"

// Drop-down without a look of its own: the form supplies the whole style sheet, arrow included.
class StdIconDropdown : public DropdownBase
{
    Q_OBJECT
public:
    explicit StdIconDropdown(QWidget *parent = nullptr);

    void setArrowPixmap(const QPixmap &pixmap) override;

protected:
    QString defaultStyleBlock() const override;
    void placeParts(bool resized) override;
};
