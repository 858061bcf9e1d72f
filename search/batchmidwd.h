#pragma once

#include "app/languagenotify.h"

#include <QFrame>

#include <memory>

namespace Ui {
class BatchMidWd;
}

// The select-all bar of the bulk-download page: its check button, "Selected" and (selected/total).
class BatchMidWd final : public QFrame, public LanguageNotify
{
    Q_OBJECT

public:
    explicit BatchMidWd(QWidget *parent = nullptr);
    ~BatchMidWd() override;

    // Sets the button without emitting sAllToggled.
    void setAllChecked(bool checked);
    bool isAllChecked() const;
    void setSelectedCount(int selected, int total);
    QString countText() const;
    void onLanguageChanged() override {}

signals:
    void sAllToggled(bool bToggled);

public slots:
    void onAllBtnToggled(bool bToggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::BatchMidWd> m_ui;
};
