#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <memory>

namespace Ui {
class AutoCloseFloatTip;
}

// White text on a dark bubble with a small triangle under it, closed after 3000 ms and then deleted. The first-time
// hints keep their last tip each and show only as often as their settings counters allow. Tips are children of
// the main window; points are global.
class AutoCloseFloatTip final : public QDialog
{
    Q_OBJECT

public:
    explicit AutoCloseFloatTip(QWidget *parent = nullptr);
    ~AutoCloseFloatTip() override;

    // Shows the text, fits the tip to it and centres the triangle.
    void setTipText(const QString &text);

    static void showSelectTip(const QPoint &point);
    static void closeSelectTip();
    static void showMultiSelectTip(const QPoint &point);
    static void closeMultiSelectTip();
    static void showBrowseTip(const QPoint &point);
    static void closeBrowseTip();
    static void showHiResTip(const QPoint &point);
    static void closeHiResTip();
    // Any text, every time, not kept in a slot.
    static void showTipAt(const QPoint &point, const QString &text);

private:
    enum class Anchor { Middle, Right, Left };
    static void showInSlot(QPointer<AutoCloseFloatTip> &slot, const QString &text, const QPoint &point, Anchor anchor);
    static void closeSlot(QPointer<AutoCloseFloatTip> &slot);

    std::unique_ptr<Ui::AutoCloseFloatTip> m_ui;
};
