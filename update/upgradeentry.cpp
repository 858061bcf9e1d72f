/*
 * Connects the controller to the windows that show its work. It supplies the factory for the
 * progress dialog, opens the manual check and picks the optional or forced offer from the
 * controller's current manifest. The check and offer windows live on the stack and run with
 * exec(), so these calls return only when the window is done.
 */
#include "upgradeentry.h"

#include "update/checkupdatedlg.h"
#include "update/upgrade.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradeprogress10dlg.h"

#include <QPointer>
#include <QScopedValueRollback>

namespace UpgradeEntry {

void installCheckDialog(QWidget *mainWindow)
{
    // The factory may run long after this call, so it holds a guarded pointer; once the main
    // window is gone, the dialog gets a null parent.
    QPointer<QWidget> parent(mainWindow);
    Upgrade *upgrade = Upgrade::instance();
    upgrade->setViewFactory([parent, upgrade]() -> CheckUpdateView * {
        auto *dialog = new CheckUpdateDlg(parent.data());
        QObject::connect(dialog, &CheckUpdateDlg::cancelCheckUpdate, upgrade, &Upgrade::onCancelChekcUpdate);
        return dialog;
    });
}

void openUpgradeChecking(QWidget *parent, bool raiseWindow)
{
    if (isUpdateDialogOpen()) {
        // The flag also covers the failure dialog, in which case there may be no installer window
        // to raise.
        if (UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::current())
            window->bringForward(raiseWindow);
        return;
    }
    UpgradeChecking checking(false, parent);
    checking.exec();
}

void showUpgradeOffer(QWidget *parent)
{
    // A check that ends while an offer or the forced download is still up offers nothing new.
    static bool offerOpen = false;
    if (offerOpen)
        return;
    // exec() below keeps handling events, so this function can be entered again. The rollback
    // resets the flag on either return path.
    const QScopedValueRollback<bool> open(offerOpen, true);
    const Upgrade *upgrade = Upgrade::instance();
    // A forced update is imposed only on a supported system; otherwise the same manifest leads to
    // the optional offer.
    if (upgrade->isOsSupported() && upgrade->isForceUpdate()) {
        UpgradeForce10Dlg offer(nullptr);
        offer.setVersion(upgrade->onlineVersion());
        offer.setReleaseNotes(upgrade->releaseNotes());
        offer.exec();
        return;
    }
    Upgrade10Dlg offer(parent);
    offer.setVersion(upgrade->onlineVersion());
    offer.setReleaseNotes(upgrade->releaseNotes());
    offer.exec();
}

} // namespace UpgradeEntry
