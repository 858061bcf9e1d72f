#pragma once

#include <QString>

class QObject;

// What the update controller needs of its progress dialog. The controller is headless; the window layer builds
// the dialog and hands it over through Upgrade::setViewFactory.
class CheckUpdateView
{
public:
    enum SHOW_STATE { SHOW_PROGRESS = 1, SHOW_TIP = 2 };

    virtual ~CheckUpdateView() = default;

    // The object whose destruction ends the controller's use of the view.
    virtual QObject *viewObject() = 0;
    virtual void setShowState(int state) = 0;
    virtual void setProgress(int progress) = 0;
    virtual void setShowTip(const QString &tip) = 0;
    // Centred on the desktop and shown without blocking.
    virtual void showCentered() = 0;
    virtual void showView() = 0;
    virtual void acceptView() = 0;
    virtual void closeView() = 0;
};
