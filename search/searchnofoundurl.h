#pragma once

#include "app/languagenotify.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class SearchNoFoundUrl;
}

// The panel of a link search that found nothing: a headline for the kind of list searched (a channel, an
// account's videos, likes or favourites, anything else) and an explanation with a "contact us" line.
class SearchNoFoundUrl final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit SearchNoFoundUrl(QWidget *parent = nullptr);
    ~SearchNoFoundUrl() override;

    void setSearchType(const QString &searchType);
    QString searchType() const { return m_searchType; }
    void setContactVisible(bool visible);
    void onLanguageChanged() override;

public slots:
    void onContactUsClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setContactText();
    void applyHeadline();

    std::unique_ptr<Ui::SearchNoFoundUrl> m_ui;
    QString m_searchType;
};
