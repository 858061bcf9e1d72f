#pragma once

#include "widgets/basedialog.h"

#include <QTimer>

class SingleInstance;

namespace Ui {
class MainWindow;
}

// The program's main window: the title bar over the main area, in a frameless window that drags by the title
// bar and resizes by its edges.
class MainWindow final : public BaseDialog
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
