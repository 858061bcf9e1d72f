#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPropertyAnimation;

namespace Ui {
class BallWd;
}

// The small red ball that flies to the downloads entry when a download is added, shrinking on the way.
// A child of its host window, or a top-level window in global coordinates when it has no host.
class BallWd : public QWidget
{
    Q_OBJECT

public:
    explicit BallWd(QWidget *parent = nullptr);
    ~BallWd() override;

    // The widget whose point (10, 10) animation() and animationV2() fly to; may be null.
    void setTarget(QWidget *target);

    // A one-shot ball in the anchor's window, flown from the cursor to globalPoint; it deletes itself once hidden.
    static void flyTo(const QPoint &globalPoint, QWidget *anchor);
    static void flyFromWidget(QWidget *widget);

public slots:
    void animation();
    void animationV2(QPoint startPt);
    void animation(QPoint targetPt);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Flight
    {
        QPoint start;
        QPoint end;
        int startSize;
        int endSize;
        int duration;
        QEasingCurve::Type easing;
        int hideAfter;
    };

    QPoint fromGlobal(const QPoint &global) const;
    void flyToTarget(const QPoint &globalStart);
    void fly(const Flight &flight);
    void onFlightOver();

    Ui::BallWd *m_ui;
    QPointer<QWidget> m_target;
    QPropertyAnimation *m_animation = nullptr;
    QTimer m_hideTimer;
    bool m_deleteWhenHidden = false;
};
