#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Upgrade10Dlg;
}

// The offer of an optional update: version, release notes, "Update" or "Not Now".
class Upgrade10Dlg final : public QDialog
{
    Q_OBJECT

public:
    explicit Upgrade10Dlg(QWidget *parent = nullptr);
    ~Upgrade10Dlg() override;

    void setVersion(const QString &version);
    void setReleaseNotes(const QString &notes);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    std::unique_ptr<Ui::Upgrade10Dlg> m_ui;
};
