#pragma once

#include <QLabel>

class QGraphicsOpacityEffect;
class QSequentialAnimationGroup;

// Tells the user how to leave full-screen mode, then fades away after three seconds.
class FullScreenNotification : public QLabel
{
    Q_OBJECT

public:
    explicit FullScreenNotification(QWidget *parent = nullptr);

    QGraphicsOpacityEffect *opacityEffect() const { return m_effect; }

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGraphicsOpacityEffect *m_effect;
    QSequentialAnimationGroup *m_animations;
    bool m_previouslyVisible = false;
};
