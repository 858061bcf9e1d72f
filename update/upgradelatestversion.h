#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeLatestVersion;
}

// "You're up to date!": the end of a manual check that found nothing newer.
class UpgradeLatestVersion final : public QDialog
{
    Q_OBJECT

public:
    explicit UpgradeLatestVersion(QWidget *parent = nullptr);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString &version);

public slots:
    void onCloseClicked();

private:
    std::unique_ptr<Ui::UpgradeLatestVersion> m_ui;
};
