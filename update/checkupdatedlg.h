#pragma once

#include "app/languagenotify.h"
#include "update/checkupdateview.h"

#include <QDialog>

#include <memory>

namespace Ui {
class checkupdatedlg;
}

// The update controller's own small window: a progress view while a check the user asked for runs, and a tip
// view when a check ends without an update.
class CheckUpdateDlg final : public QDialog, public LanguageNotify, public CheckUpdateView
{
    Q_OBJECT

public:
    explicit CheckUpdateDlg(QWidget *parent = nullptr);
    ~CheckUpdateDlg() override;

    void onLanguageChanged() override;

    QObject *viewObject() override { return this; }
    void showCentered() override;
    void showView() override { show(); }
    void acceptView() override { accept(); }
    void closeView() override { close(); }

signals:
    void cancelCheckUpdate();

public slots:
    void setShowState(int state) override;
    void setProgress(int progress) override;
    void setShowTip(const QString &tip) override;

private:
    std::unique_ptr<Ui::checkupdatedlg> m_ui;
};

// Places the widget in the middle of the whole desktop.
void centerOnDesktop(QWidget *widget);
