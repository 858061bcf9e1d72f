#pragma once

#include "app/languagenotify.h"

#include <QFrame>

#include <memory>

class QLabel;

namespace Ui {
class SearchTitleWd;
}

// The grey bar over a result page with the source, filter and bulk-download buttons. Pointing at the source or
// filter button already opens its drop-down. The page keeps the bar hidden.
class SearchTitleWd final : public QFrame, public LanguageNotify
{
    Q_OBJECT

public:
    explicit SearchTitleWd(QWidget *parent = nullptr);
    ~SearchTitleWd() override;

    void onLanguageChanged() override;

    void setFilterButtonVisible(bool visible);
    void setSourceButtonVisible(bool visible);
    void setSourceName(int siteType);
    void setBatchButtonVisible(bool visible);
    bool isBatchButtonVisible() const;

signals:
    void sShowSourceList(bool bShow);
    void sShowFilterList(bool bShow);
    void sShowBatchList();
    void sSearchTitleLeaveEvent();

public slots:
    void onBatchBtnEnter();
    void onBatchBtnLeave();
    void onBatchBtnClicked();
    void onSourceBtnEnter();
    void onSourceBtnLeave();
    void onSourceBtnClicked();
    void onFilterBtnEnter();
    void onFilterBtnLeave();
    void onFilterBtnClicked();

protected:
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitBatchButton(int width, bool fixed);
    static void showButtonState(QLabel *icon, const char *picture, QLabel *title, const QString &titleStyle);

    std::unique_ptr<Ui::SearchTitleWd> m_ui;
};
