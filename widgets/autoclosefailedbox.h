#pragma once

#include <QDialog>
#include <QRect>

#include <memory>

namespace Ui {
class AutoCloseFailedBox;
}

// The failure toast: a pale red strip with an icon and red text, closed after 2500 ms and then deleted.
// It carries "m_bNoUseMaskLayer", so the main window does not darken while it runs modally.
class AutoCloseFailedBox final : public QDialog
{
    Q_OBJECT

public:
    explicit AutoCloseFailedBox(QWidget *parent = nullptr);
    ~AutoCloseFailedBox() override;

    // Shows the text; returns the width the toast needs for it.
    int setMessageText(const QString &text);

    // Centres a toast on `rect` (global), kept on screen. A modal call returns after the toast has closed;
    // queued signals are delivered meanwhile, so callers hold their own objects by QPointer across it.
    static void showMessage(const QString &text, const QRect &rect, QWidget *parent, bool modal = true);

private:
    std::unique_ptr<Ui::AutoCloseFailedBox> m_ui;
};
