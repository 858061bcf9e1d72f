/*
 * Gives the update windows a common frame, common style sheet text and two shared actions.
 * makeFrameless works on a window whose form already exists, since it looks its children up by
 * object name. The rule functions touch no widget: they return style sheet fragments that callers
 * join and set themselves, so a form must use the object names written in the selectors. The two
 * actions at the end ask whether to quit during an update and open the manual download page.
 */
#include "upgradelook.h"

#include "app/appinfo.h"
#include "app/shellhelpers.h"
#include "data/pages.h"
#include "remote/appurl.h"
#include "update/cardtextfit.h"
#include "update/upgrade.h"
#include "widgets/closecorner.h"
#include "widgets/mainwindowcard.h"
#include "widgets/stdmessagebox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QWidget>

namespace UpgradeLook {

namespace {

const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kAccentHover[] = "rgba(28, 141, 252, 0.7)";
// A pill's text stays clear of its rounded ends.
constexpr int kPillEndRoom = 6;
// The rounding of the card pictures' corners.
constexpr int kCardRadius = 12;

} // namespace

void makeFrameless(QWidget *window, bool minimizeButton, const QRect &card)
{
    if (minimizeButton)
        window->setWindowFlags(window->windowFlags() | Qt::WindowMinimizeButtonHint);
    makeCardWindow(window, card, kCardRadius);
    // A name the window does not have is skipped, so a form may carry either button or none. The
    // search goes through all levels of children, so the × may sit inside a nested card widget.
    for (const char *name : { "closeBtn", "tip_closebtn" }) {
        if (auto *close = window->findChild<QWidget *>(QLatin1String(name)))
            CloseCorner::keep(close, card);
    }
    // The card's texts start where its heading does, and a two-line text keeps the room the margin took.
    for (QTextBrowser *text : window->findChildren<QTextBrowser *>())
        text->document()->setDocumentMargin(0);
    // Labels are picked purely by object name: "label" is the heading, and names such as
    // "retryBtnLabel" match the pill suffix. A label renamed away from these patterns silently
    // loses its fitting.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (name == QLatin1String("label"))
            CardTextFit::keep(label);
        else if (name.endsWith(QLatin1String("BtnLabel")))
            CardTextFit::keep(label, kPillEndRoom);
    }
}

QString backgroundRule(const QString &picture)
{
    return QStringLiteral("QWidget#widget { background-image: url(%1); background-repeat: no-repeat; }").arg(picture);
}

// The object name fills %1 in three selectors, so normal, hover and disabled looks stay tied to
// one label. The disabled rule comes last, so it also wins over hover on a disabled label.
QString accentLabelRule(const QString &objectName)
{
    return QStringLiteral("QLabel#%1 { background: %2; border: none; border-radius: 24px; font-family: 'Poppins'; "
                          "font-size: 20px; "
                          "font-weight: 500; color: #FFFFFF; } QLabel#%1:hover { background: %3; }"
                          "QLabel#%1:disabled { background: #C6C6C6; }")
        .arg(objectName, QLatin1String(kAccent), QLatin1String(kAccentHover));
}

QString secondaryButtonRule(const QString &selector)
{
    // Dark text on a light fill: white on grey read as a disabled button.
    return QStringLiteral("%1 { background: #EEF1F5; border: none; border-radius: 24px; font-family: 'Poppins'; "
                          "font-size: 20px; font-weight: 600; color: #333333; padding: 0px; } "
                          "%1:hover { background: #E1E6EC; }")
        .arg(selector);
}

QString closeButtonRule(const QString &objectName, const QString &picture)
{
    return QStringLiteral("QPushButton#%1 { border: none; background: transparent; padding: 0px; image: url(%2); }")
        .arg(objectName, picture);
}

QString headingRule()
{
    return QStringLiteral("QLabel#label { font-family: 'Poppins'; font-weight: 600; font-size: 24px; font-weight: 600; "
                          "color: #000000; }");
}

// The id selector is more specific than the type selector, so releaseNotesText takes weight 400
// and grey text but still inherits the 14px size, the transparent background and the missing
// border from the first rule.
QString browserRules()
{
    return QStringLiteral("QTextBrowser { border: none; background: transparent; font-family: 'Poppins'; font-weight: 600; "
                          "padding: 0px; "
                          "font-size: 14px; font-weight: 600; color: #000000; }"
                          "QTextBrowser#releaseNotesText { font-family: 'Poppins'; font-weight: 400; "
                          "color: #585858; }");
}

QString linkRule()
{
    return QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; border: none; background: transparent; "
                          "padding: 0px; text-align: left; text-decoration: underline; font-family: 'Poppins'; font-size: 14px; "
                          "font-weight: 600; }")
        .arg(QLatin1String(kAccent));
}

// Expects the form to name its background widget "widget", its heading "label" and its ×
// "closeBtn"; link, pill and progress bar rules are left for the caller to append.
QString cardRules()
{
    return backgroundRule(QStringLiteral(":/image/upgrade_dialog_bg.png")) + headingRule() + browserRules()
        + closeButtonRule(QStringLiteral("closeBtn"), QStringLiteral(":/image/white_x.png"));
}

// The first arg call fills %1 and %2 together, which leaves %3 as the lowest marker for the
// radius: "progressBar" with radius 3 gives "QProgressBar#progressBar" and "border-radius: 3px".
// The chunk text must not contain a % marker of its own, or the second call would fill that too.
QString progressBarRule(const QString &objectName, const QString &chunk, int radius)
{
    return QStringLiteral("QProgressBar#%1 { border: none; color: #494949; border-radius: %3px; "
                          "background-color: #EBEBEB; text-align: center; }"
                          "QProgressBar#%1::chunk { background-color: %2; border-radius: %3px; border: none; }")
        .arg(objectName, chunk)
        .arg(radius);
}

bool askQuitForUpdate(QWidget *parent)
{
    // The context "UpgradeForce10Dlg" and the exact source text form the lookup key for the
    // translations; changing either one drops the message back to English.
    const QString message =
        QCoreApplication::translate("UpgradeForce10Dlg", "Exit will close %1 and stop update. \nAre you sure you want to exit?")
            .arg(AppInfo::instance()->appName());
    if (!StdMessageBox::ask(message, QCoreApplication::translate("UpgradeForce10Dlg", "Yes"),
                            QCoreApplication::translate("UpgradeForce10Dlg", "No"), parent))
        return false;
    Upgrade::instance()->requestQuit();
    return true;
}

void openManualDownloadPage()
{
    // Without an OEM page the address is the page server followed by the Windows download page,
    // opened in the browser. With one, useSysBrowseOemSitePage chooses between the system browser
    // and the program's own Pages; that flag has no effect otherwise.
    const AppUrl *urls = AppUrl::instance();
    if (!urls->useOemSitePage()) {
        openUrlInBrowser(urls->pageServer() + urls->downloadPageWin());
        return;
    }
    if (urls->useSysBrowseOemSitePage())
        openUrlInBrowser(urls->oemProductPage());
    else
        Pages::instance()->browseUrl(urls->oemProductPage(), false);
}

} // namespace UpgradeLook
