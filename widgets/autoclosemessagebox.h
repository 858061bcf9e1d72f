#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

namespace Ui {
class AutoCloseMessageBox;
}

// The success toast: a pale green strip with an icon and green text that closes itself and is then deleted.
// It carries "m_bNoUseMaskLayer", so the main window does not darken while it runs modally.
class AutoCloseMessageBox final : public QDialog
{
    Q_OBJECT

public:
    // Closes itself after `timeoutMs`, 2500 ms when it is 0 or less.
    explicit AutoCloseMessageBox(QWidget *parent = nullptr, int timeoutMs = 0);
    ~AutoCloseMessageBox() override;

    // Shows the text; returns the width the toast needs for it.
    int setMessageText(const QString &text);

    // Centres a toast on `rect` (global), or puts it at its left edge, kept on screen. A non-zero `elideWidth`
    // shortens the text in the middle to that many pixels. A modal call returns after the toast has closed;
    // queued signals are delivered meanwhile, so callers hold their own objects by QPointer across it.
    static void showMessage(const QString &text, const QRect &rect, QWidget *parent, int elideWidth = 0,
                            int timeoutMs = 0, bool leftAlign = false, bool modal = true);
    // A toast that stays `timeoutMs` from when it is shown, without blocking, with a link-like button after the
    // text that runs `action` and closes it. Centred at the bottom of `rect` (global); the caller shows it.
    static AutoCloseMessageBox *withAction(const QString &text, const QString &actionText, std::function<void()> action,
                                           const QRect &rect, QWidget *parent, int timeoutMs);
    // The failure toast's colours and icon, for a toast that tells of a failure and offers an action.
    void showAsFailure();
    // A new text for a toast of withAction, the toast kept centred where it was put.
    void replaceText(const QString &text);
    // A toast of withAction put again at the bottom of `rect` (global), kept on screen; returns where it went.
    QRect placeAtBottomOf(const QRect &rect);
    // The font the toast draws its text in, for callers that shorten texts themselves.
    static QFont messageFont();

private:
    std::unique_ptr<Ui::AutoCloseMessageBox> m_ui;
    // The middle of its top edge as it was last put.
    QPoint m_anchor;
};
