#pragma once

#include "searchharness.h"

#include <QApplication>
#include <QWidget>

#include <memory>

class MainWindow;

// What the title bar and main area tests share: the real services (settings, storage, database, the engine
// with loopback links admitted) on a temporary home, and the recording bridge.
class ShellFixture final
{
public:
    bool start();

    SearchHarness &harness() { return m_harness; }
    // The interface language file of the storage folder.
    static QString languageFile();
    // Logs the account service in with a token the loopback backend knows, for a user with this e-mail and
    // password notice; false when it did not take.
    bool logIn(const QString &email, const QString &notice = QStringLiteral("none"));
    // A main window at the size the pages are drawn for, on screen; null when it never was exposed.
    static std::unique_ptr<MainWindow> shownMainWindow();

private:
    SearchHarness m_harness;
};

// The floating tips (AutoCloseFloatTip) on screen.
QList<QWidget *> shownTips();

// The top-level window of this kind that is on screen, if any (modal windows run inside the call that opens them).
template<typename T>
T *visibleTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}
