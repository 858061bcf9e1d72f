#pragma once

#include <QMainWindow>
#include <QTimer>

class SingleInstance;

namespace Ui {
class MainWindow;
}

// The program's main window.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setStartedHidden(bool hidden);
    bool startedHidden() const { return m_startedHidden; }

    // The running instance's segment; a second start writes into it.
    SingleInstance *instanceMemory = nullptr;

public slots:
    void on500Timeout();

private:
    Ui::MainWindow *m_ui;
    QTimer m_timer500;
    bool m_startedHidden = false;
};
