#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class AboutDialog;
}

// Name, version and date of the installed build, a way to ask for an update check (run by the opener once this
// has closed) and a line leading to the product page.
class AboutDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    bool checkUpdateRequested() const { return m_checkUpdateRequested; }

public slots:
    void onCloseClicked();
    void onLearnMoreClicked();
    void onFacebookClicked();
    void onTwitterClicked();
    void onYoutubeClicked();
    void onCheckUpdateBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QString learnMoreText() const;

    Ui::AboutDialog *m_ui;
    bool m_checkUpdateRequested = false;
};
