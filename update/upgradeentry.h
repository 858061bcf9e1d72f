#pragma once

class QWidget;

// Where the rest of the program meets the update windows.
namespace UpgradeEntry {

// Gives the update controller its progress dialog, parented to the main window.
void installCheckDialog(QWidget *mainWindow);
// The manual update check (title bar, About dialog, main window). When an installer window or a failure dialog
// is up already, the installer window comes forward instead and no check starts.
void openUpgradeChecking(QWidget *parent, bool raiseWindow = true);
// The offer for the manifest the controller read last: the forced one when the update is forced.
void showUpgradeOffer(QWidget *parent);

} // namespace UpgradeEntry
