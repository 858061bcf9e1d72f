#pragma once

#include "widgets/basedialog.h"

#include <memory>

namespace Ui {
class mutaform_menuClass;
}

// The converter menu of a library row: four entries that hand the file to the maker's converter. It frees
// itself once closed.
class MutaformMenu final : public BaseDialog
{
    Q_OBJECT

public:
    explicit MutaformMenu(QWidget *parent);
    ~MutaformMenu() override;

    void setMergerVisible(bool visible);

signals:
    void sClose();
    void sAddConverter(int index);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::mutaform_menuClass> m_ui;
};
