#pragma once

#include "app/languagenotify.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SearchNoFound;
}

// "No results found" of a keyword search, with a "contact us" line that leads to the help page.
class SearchNoFound final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit SearchNoFound(QWidget *parent = nullptr);
    ~SearchNoFound() override;

    void onLanguageChanged() override;

public slots:
    void onContactUsClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SearchNoFound> m_ui;
};
