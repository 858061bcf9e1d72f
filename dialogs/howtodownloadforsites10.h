#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>

class QLabel;

namespace Ui {
class HowToDownloadForSites10;
}

// How to download from a site in the built-in browser, in three illustrated steps over the dimmed main window.
// It closes by shrinking into the browser's help button. Update prompts are held back for as long as it is up,
// through the hold the main window sets.
class HowToDownloadForSites10 final : public QDialog
{
    Q_OBJECT

public:
    explicit HowToDownloadForSites10(QWidget *parent = nullptr);
    ~HowToDownloadForSites10() override;

    void setStep1Text(const QString &text);
    void setStep2Text(const QString &text);
    void setStep3Text(const QString &text);
    void setAnchorRect(const QRect &rect);
    QString stepText(int step) const;
    // Holds the update prompts back (true) or lets them come again (false).
    static void setPromptHold(std::function<void(bool)> hold);

public slots:
    void onGotItClicked();
    void onCloseClicked();
    void onTimeout();

    // Every ending, the shrinking one or a key, releases the update prompts and frees the guide.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startCloseAnimation();
    void finish();

    Ui::HowToDownloadForSites10 *m_ui;
    QLabel *m_closingPicture = nullptr;
    QTimer m_closeTimer;
    QPoint m_anchor;
    bool m_finished = false;
};
