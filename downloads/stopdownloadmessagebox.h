#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class StopDownloadMessageBox;
}

// "End the live stream download?" with a "Don't remind me again." tick box, a card over the whole main window.
// Confirm stores the tick in the settings; any other answer stores nothing.
class StopDownloadMessageBox final : public QDialog
{
    Q_OBJECT

public:
    explicit StopDownloadMessageBox(QWidget *parent);
    ~StopDownloadMessageBox() override;

    // Asks modally, centred on the main window; true when confirmed. The box is freed after the answer.
    static bool ask(QWidget *parent);

public slots:
    void onDontRemindMeAgain();
    void onAccept();

private:
    void showTick();

    std::unique_ptr<Ui::StopDownloadMessageBox> m_ui;
    bool m_dontRemind = false;
};
