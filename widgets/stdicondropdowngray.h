#pragma once

#include "widgets/dropdownbase.h"

// Light grey drop-down without a visible border; grey rows, the chosen one white; the arrow turns while open.
class StdIconDropdownGray : public DropdownBase
{
    Q_OBJECT
public:
    explicit StdIconDropdownGray(QWidget *parent = nullptr);

protected:
    QString defaultStyleBlock() const override;
    void placeParts(bool resized) override;
};
