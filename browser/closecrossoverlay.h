#pragma once

#include <QOpenGLWidget>

class QAbstractButton;

// A button's face drawn by the window's compositor after every web page. A page with a see-through background is
// drawn above all plain widgets of its window, so a close button over it needs its face drawn this way to stay
// visible; clicks still reach the button.
class CloseCrossOverlay : public QOpenGLWidget
{
    Q_OBJECT

public:
    // Only pages drawn through OpenGL lie above the plain widgets; drawn in software they keep their place, and an
    // OpenGL widget without OpenGL would stop the whole window from updating. So the face is added only with it.
    static void addTo(QAbstractButton *button, const QString &image, const QColor &hover);

private:
    CloseCrossOverlay(QAbstractButton *button, const QString &image, const QColor &hover);

protected:
    void paintGL() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_button;
    QPixmap m_image;
    QColor m_hover;
};
