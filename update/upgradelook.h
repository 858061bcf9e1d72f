#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Looks and links the update windows share.
namespace UpgradeLook {

// The card the card pictures paint from their top-left corner, inside their shadow: the large card (offer, forced
// offer, failure, installers) and the small one (the check's progress).
inline const QRect kLargeCard(20, 38, 419, 448);
inline const QRect kSmallCard(15, 15, 419, 234);

// The frameless, translucent window every update window is, its × (a child named "closeBtn" or "tip_closebtn") kept
// where every framed window keeps it, on the card when the window paints one; its heading (a label named "label")
// and pill buttons (labels named "…BtnLabel") fitted to their texts.
void makeFrameless(QWidget *window, bool minimizeButton, const QRect &card = QRect());
// Style rules for the form's widgets by object name; the background picture goes on "widget".
QString backgroundRule(const QString &picture);
QString accentLabelRule(const QString &objectName);
// A secondary action (Not Now, Cancel, Close); selector like "QLabel#cancelBtnLabel".
QString secondaryButtonRule(const QString &selector);
QString closeButtonRule(const QString &objectName, const QString &picture);
QString headingRule();
QString browserRules();
QString linkRule();
// Background, heading, texts and close button of the large update cards.
QString cardRules();
QString progressBarRule(const QString &objectName, const QString &chunk, int radius);
// The forced update's question whether to quit; "Yes" asks the program to quit. True when it was asked.
bool askQuitForUpdate(QWidget *parent);
// The page from which the program can be downloaded by hand.
void openManualDownloadPage();

} // namespace UpgradeLook
