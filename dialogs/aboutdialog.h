#pragma once

#include "widgets/basedialog.h"

class QLabel;
class QPushButton;
class StdLabel;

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
    void buildForm();
    void retranslate();
    QString learnMoreText() const;

    bool m_checkUpdateRequested = false;
    QPushButton *m_closeBtn = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_versionCaption = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_dateCaption = nullptr;
    QLabel *m_date = nullptr;
    QPushButton *m_checkUpdateBtn = nullptr;
    StdLabel *m_learnMoreLabel = nullptr;
};
