/*
 * Shows short hint bubbles over the main window. showInSlot builds a tip, places it and records it
 * in the hint's slot, so that the matching close call can end it before its 3000 ms timer does.
 * The multi-select, browse and Hi-Res hints first pass countShowing, which spends one showing from
 * a settings counter; the select tip has no counter, and showTipAt uses neither counter nor slot.
 * The text has to be set before the tip is placed, because setTipText resizes the tip and
 * recentres the triangle.
 */
#include "autoclosefloattip.h"

#include "basedialog.h"
#include "mainwindowhook.h"
#include "selfclosingwindow.h"
#include "ui_autoclosefloattip.h"

#include "app/textmetrics.h"
#include "data/config.h"

namespace {

const int kTimeoutMs = 3000;
const int kTriangleTop = 30;
const int kTriangleHalfWidth = 7;

// The last tip of each first-time hint; cleared when that tip is deleted.
QPointer<AutoCloseFloatTip> g_selectTip;
QPointer<AutoCloseFloatTip> g_multiSelectTip;
QPointer<AutoCloseFloatTip> g_browseTip;
QPointer<AutoCloseFloatTip> g_hiResTip;

// Counts one more showing of a hint; false once it has been shown `limit` times.
bool countShowing(int (Config::*read)(), void (Config::*write)(int), int limit)
{
    // The showing is counted before the caller builds the tip, so a hint closed at once is still
    // spent. With a limit of 2, stored counts of 0 and 1 pass and become 1 and 2; after that the
    // hint is refused.
    Config *config = Config::instance();
    const int shown = (config->*read)();
    if (shown >= limit)
        return false;
    (config->*write)(shown + 1);
    return true;
}

} // namespace

AutoCloseFloatTip::AutoCloseFloatTip(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoCloseFloatTip>())
{
    m_ui->setupUi(this);
    // Styles the label now, since showInSlot measures the text with its font before the tip is
    // first shown.
    m_ui->msgText->ensurePolished();
    m_ui->triWidgetMid->raise();
    makeSelfClosing(this, kTimeoutMs);
}

AutoCloseFloatTip::~AutoCloseFloatTip() = default;

void AutoCloseFloatTip::setTipText(const QString &text)
{
    m_ui->msgText->setText(text);
    adjustSize();
    m_ui->triWidgetMid->move(width() / 2 - kTriangleHalfWidth, kTriangleTop);
}

void AutoCloseFloatTip::showInSlot(QPointer<AutoCloseFloatTip> &slot, const QString &text, const QPoint &point,
                                   Anchor anchor)
{
    auto *tip = new AutoCloseFloatTip(g_mainWindow);
    slot = tip;
    tip->setTipText(text);
    const int width = textWidth(text, tip->m_ui->msgText->font());
    const int triangleX = anchor == Anchor::Middle ? width / 2 : anchor == Anchor::Right ? width : 20;
    // For a 100 px text and a point at x 500, Middle puts the tip at 430 with the triangle 50 px
    // into it, Right at 380 with the triangle at 100, Left at 480 with the triangle at 20.
    const int left = anchor == Anchor::Left ? point.x() - 20 : point.x() - triangleX - 20;
    tip->m_ui->triWidgetMid->move(triangleX, kTriangleTop);
    tip->move(left, point.y());
    tip->show();
}

void AutoCloseFloatTip::closeSlot(QPointer<AutoCloseFloatTip> &slot)
{
    if (slot)
        slot->close();
    // Emptied here as well, so the slot is null at once even if the tip is deleted later.
    slot = nullptr;
}

void AutoCloseFloatTip::showSelectTip(const QPoint &point)
{
    closeSlot(g_selectTip);
    showInSlot(g_selectTip, tr("Select to download"), point, Anchor::Middle);
}

void AutoCloseFloatTip::closeSelectTip()
{
    closeSlot(g_selectTip);
}

void AutoCloseFloatTip::showMultiSelectTip(const QPoint &point)
{
    if (!countShowing(&Config::firstTimeShowBatchDownloadTooltip, &Config::setFirstTimeShowBatchDownloadTooltip, 1))
        return;
    closeSlot(g_multiSelectTip);
    showInSlot(g_multiSelectTip, tr("Click here to select multiple items you want to download."), point, Anchor::Right);
}

void AutoCloseFloatTip::closeMultiSelectTip()
{
    closeSlot(g_multiSelectTip);
}

void AutoCloseFloatTip::showBrowseTip(const QPoint &point)
{
    if (!countShowing(&Config::firstTimeShowHowToDownloadTooltip, &Config::setFirstTimeShowHowToDownloadTooltip, 2))
        return;
    // An earlier browse tip still showing closes on its own timer.
    showInSlot(g_browseTip, tr("Learn how to download directly with the web browser."), point, Anchor::Right);
}

void AutoCloseFloatTip::closeBrowseTip()
{
    closeSlot(g_browseTip);
}

void AutoCloseFloatTip::showHiResTip(const QPoint &point)
{
    if (!countShowing(&Config::firstTimeShowParseDownloadTooltip, &Config::setFirstTimeShowParseDownloadTooltip, 1))
        return;
    closeSlot(g_hiResTip);
    showInSlot(g_hiResTip, tr("Download Hi-Res audio or HD video here."), point, Anchor::Left);
}

void AutoCloseFloatTip::closeHiResTip()
{
    closeSlot(g_hiResTip);
}

void AutoCloseFloatTip::showTipAt(const QPoint &point, const QString &text)
{
    auto *tip = new AutoCloseFloatTip(g_mainWindow);
    tip->setTipText(text);
    tip->move(point);
    tip->show();
}
