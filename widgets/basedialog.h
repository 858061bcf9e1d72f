#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frameless window base: a shadow margin around a white content frame that subclasses build their form in,
// an optional caption bar, dragging by a top band, edge resizing, maximising, and a dark mask layer.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseDialog(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialog() override;

    QFrame *contentFrame() const { return m_contentFrame; }

    void adjustToContent();
    void setContentSize(int width, int height);
    QRect contentGeometry() const;
    // Centres on the parent, or with force or without one on the work area of the cursor's screen; a window that
    // does not fit shrinks to the work area and always lies inside it.
    void centerOnParent(bool force);

    void setResizable(bool resizable);
    void setDraggable(bool draggable);
    void setMaximizable(bool maximizable);
    void setDialogKeysEnabled(bool enabled);
    void setCaptionVisible(bool visible);
    void setCaptionHeight(int height);
    void setCaptionText(const QString &text);
    void setBorderRadius(int radius);
    // A cached soft shadow under the widget (blur 20, offset (0, 4)); black at the given opacity.
    static void applyDropShadow(QWidget *widget, double opacity);
    void showMaskLayer(bool show, bool transparent);

    // The width of the shadow margin on each side: 20 with the shadow on a composing desktop, else 0.
    int shadowMargin() const { return m_margin; }

signals:
    void windowShowState(bool showmax);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void buildCaption();
    int captionSpace() const;
    void shrinkInto(const QSize &area);
    int resizeEdgesAt(const QPoint &global) const;
    void updateResizeCursor(const QPoint &global);
    void resizeTo(const QPoint &global);
    void dragTo(const QPoint &global);
    bool hostsNativeChild() const;

    QFrame *m_contentFrame = nullptr;
    QWidget *m_centralWidget = nullptr;
    QVBoxLayout *m_innerLayout = nullptr;
    bool m_resizable = false;
    bool m_resizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_draggable = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_maximizable = false;
    int m_captionHeight = 30;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_logoLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_captionVisible = true;
    bool m_dialogKeysEnabled = false;
    bool m_shadow = false;
    int m_margin = 0;
    QWidget *m_maskWidget = nullptr;
};
