#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class SearchLoadingWd;
}

// The translucent veil with a spinner over a search page while a search runs. Its spinner keeps running, so
// showing the veil again needs no restart.
class SearchLoadingWd final : public QFrame
{
    Q_OBJECT

public:
    explicit SearchLoadingWd(QWidget *parent = nullptr);
    ~SearchLoadingWd() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SearchLoadingWd> m_ui;
};
