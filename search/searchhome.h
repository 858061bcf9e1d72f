#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class SearchHome;
}

// What the search area shows before the first keyword search of a run: a picture and two tips in the
// edition's wording.
class SearchHome final : public QFrame
{
    Q_OBJECT

public:
    explicit SearchHome(QWidget *parent = nullptr);
    ~SearchHome() override;

    void applyEditionTexts();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SearchHome> m_ui;
};
