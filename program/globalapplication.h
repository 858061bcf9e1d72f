#pragma once

#include <QApplication>

// The program's application object. A "debug" folder next to the program marks a debug installation.
class GlobalApplication final : public QApplication
{
    Q_OBJECT

public:
    GlobalApplication(int &argc, char **argv);

    static bool isDebugMode();

    // In a debug installation the language keys act before any widget sees the key press.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    static bool s_debugMode;
};
