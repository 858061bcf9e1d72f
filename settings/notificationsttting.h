#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class notification_stttingClass;
}

// The Notification page of the settings dialog: two choices, each written the moment it changes.
class NotificationSttting : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationSttting(QWidget *parent = nullptr);
    ~NotificationSttting() override;

    virtual void save();

public slots:
    void onShowNotificationWhenDownloadedBtnToggled(bool bFlag);
    void onSystemTrayWhenCloseBtnToggled(bool bFlag);
    void onShowHomeAdultBtnToggled(bool bFlag);

private:
    void initUi();
    void loadSettings();

    std::unique_ptr<Ui::notification_stttingClass> m_ui;
    bool m_showNotification = true;
    bool m_savedShowNotification = true;
    bool m_useTray = false;
    bool m_savedUseTray = false;
};
