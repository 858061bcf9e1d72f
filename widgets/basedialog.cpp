/*
 * Builds a frameless dialog that supplies its own title bar, shadow, moving, resizing, maximising
 * and dimming. The constructor nests a caption and a content frame in a central widget, with
 * m_margin around them for the shadow; the size calculations add that margin and the caption's
 * height to the content's size. A left press chooses either a resize or a drag and stores where it
 * began, mouse moves then apply it, and a release or a loss of focus ends it. These mouse paths
 * work only in a dialog created with the shadow option, whether or not a compositor lets the
 * shadow be drawn.
 */
#include "basedialog.h"

#include "compositing.h"
#include "customshadoweffect.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const int kShadowWidth = 20;
// Measured inwards from the window's outer edge, so with a 20 px shadow margin the grip lies in
// the shadow and not over the content.
const int kResizeBand = 20;

// Bits, so that a corner is the sum of its two edges: 3 is the bottom right, 12 the top left.
enum Edge { Right = 1, Bottom = 2, Left = 4, Top = 8 };

QScreen *screenUnderCursor(const QWidget *window)
{
    // screenAt gives null for a point that lies on no screen, so the window's own screen and then
    // the primary one are tried.
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    if (QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QScreen *screenOfParent(const QWidget *parent)
{
    const QWidget *window = parent->window();
    // The middle of the top-level window decides, so a parent lying across two screens counts for
    // the one that holds its centre.
    if (QScreen *screen = QGuiApplication::screenAt(window->mapToGlobal(window->rect().center())))
        return screen;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The window's place moved the least so that it lies inside the area, its top-left corner first.
QPoint keptInside(const QRect &window, const QRect &area)
{
    // QRect's right() is the last pixel inside, hence the + 1. In an area 0 to 1919, a 400 px
    // window at 1700 moves to 1520. The outer qMax makes the left edge win when the window is
    // wider than the area.
    const int x = qMax(area.left(), qMin(window.left(), area.right() + 1 - window.width()));
    const int y = qMax(area.top(), qMin(window.top(), area.bottom() + 1 - window.height()));
    return { x, y };
}

int totalScreenWidth()
{
    int width = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        width += screen->geometry().width();
    return width;
}

} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool shadow)
    : QDialog(parent)
    , m_shadow(shadow)
{
    const bool composing = compositingAvailable();
    // Zero when no shadow is wanted or none can be drawn. The size calculations add the margin
    // unconditionally and so hold in both cases.
    m_margin = shadow && composing ? kShadowWidth : 0;

    auto *outerLayout = new QVBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    outerLayout->addWidget(m_centralWidget);

    m_innerLayout = new QVBoxLayout(m_centralWidget);
    m_innerLayout->setSpacing(0);
    m_innerLayout->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
    buildCaption();
    m_contentFrame = new QFrame(m_centralWidget);
    m_contentFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_innerLayout->addWidget(m_contentFrame);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without a compositor transparent pixels turn black, so the window stays opaque and draws no shadow image.
    QString sheet;
    if (composing) {
        setAttribute(Qt::WA_TranslucentBackground);
        sheet = QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; "
                               "border-image: url(:/image/main_window_shadow.png) %1; }")
                    .arg(kShadowWidth);
    }
    setStyleSheet(sheet + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::buildCaption()
{
    m_captionLabel = new QLabel(m_centralWidget);
    m_captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    m_captionLabel->setFixedHeight(m_captionHeight);
    m_captionLabel->setMinimumWidth(0);
    m_captionLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    m_captionLabel->setIndent(m_captionHeight * 2 / 3 + 16);

    // The logo and the button sit inside the label that draws the title, so only the label's
    // indent keeps the text clear of the logo.
    auto *captionLayout = new QHBoxLayout(m_captionLabel);
    captionLayout->setSpacing(0);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    m_logoLabel = new QLabel(m_captionLabel);
    m_logoLabel->setMaximumSize(20, 20);
    m_logoLabel->setScaledContents(true);
    m_logoLabel->setPixmap(QPixmap(QStringLiteral(":/image/logo@2x.png")));
    m_closeButton = new QPushButton(m_captionLabel);
    m_closeButton->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    m_closeButton->setMaximumSize(20, 20);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
                       "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}"));
    connect(m_closeButton, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    captionLayout->addWidget(m_logoLabel);
    captionLayout->addStretch();
    captionLayout->addWidget(m_closeButton);
    m_innerLayout->addWidget(m_captionLabel);
}

int BaseDialog::captionSpace() const
{
    return m_captionVisible ? m_captionLabel->height() : 0;
}

void BaseDialog::adjustToContent()
{
    // Works from the frame's current size: content of 400 x 300 with a 20 px margin and a 30 px
    // caption gives a window of 440 x 370.
    setGeometry(QRect(geometry().topLeft(),
                      QSize(m_contentFrame->width() + 2 * m_margin,
                            m_contentFrame->height() + captionSpace() + 2 * m_margin)));
    centerOnParent(false);
}

void BaseDialog::setContentSize(int width, int height)
{
    // The position 0, 0 is temporary; centerOnParent moves the window once its size is known.
    setGeometry(0, 0, width + 2 * m_margin, height + 2 * m_margin + captionSpace());
    centerOnParent(false);
}

QRect BaseDialog::contentGeometry() const
{
    const QRect window = geometry();
    return QRect(window.left() + m_margin, window.top() + m_margin, m_contentFrame->width(),
                 m_contentFrame->height());
}

void BaseDialog::centerOnParent(bool force)
{
    // Forced centring ignores the parent and uses the work area of the screen under the cursor.
    const QWidget *parent = force ? nullptr : parentWidget();
    QScreen *screen = parent ? screenOfParent(parent) : screenUnderCursor(this);
    const QRect area = screen->availableGeometry();
    // Has to come before the centring, which reads the width and height that this may reduce.
    shrinkInto(area.size());
    // Centred on the parent widget itself, although its top-level window chose the screen.
    const QRect around = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : area;
    const QPoint centred(around.x() + (around.width() - width()) / 2, around.y() + (around.height() - height()) / 2);
    move(keptInside(QRect(centred, size()), area));
}

// A window larger than the work area gets the work area's size, its content giving up its minimum where it must:
// a window taller than the screen would hide its title bar or its buttons.
void BaseDialog::shrinkInto(const QSize &area)
{
    if (width() <= area.width() && height() <= area.height())
        return;
    const QSize target = size().boundedTo(area);
    const QSize chrome(2 * m_margin, 2 * m_margin + captionSpace());
    const QSize content = target - chrome;
    // The minimums are lowered before the resizes, because Qt would otherwise hold each widget at
    // its old minimum. A window of 800 x 900 in an area of 1366 x 728 becomes 800 x 728; with a 20
    // px margin and a 30 px caption the content is limited to 760 x 658.
    m_contentFrame->setMinimumSize(m_contentFrame->minimumSize().boundedTo(content));
    m_contentFrame->resize(m_contentFrame->size().boundedTo(content));
    setMinimumSize(minimumSize().boundedTo(target));
    resize(target);
}

void BaseDialog::setResizable(bool resizable)
{
    m_resizable = resizable;
    setMouseTracking(resizable);
    // Without tracking, a widget gets move events only while a button is down, and the resize
    // cursor could not follow a hovering mouse. The children need it too, as they cover the
    // dialog. Only children present at this call are reached, so call it after the content has
    // been built.
    for (QWidget *child : findChildren<QWidget *>())
        child->setMouseTracking(resizable);
}

void BaseDialog::setDraggable(bool draggable)
{
    m_draggable = draggable;
}

void BaseDialog::setMaximizable(bool maximizable)
{
    m_maximizable = maximizable;
}

void BaseDialog::setDialogKeysEnabled(bool enabled)
{
    m_dialogKeysEnabled = enabled;
}

void BaseDialog::setCaptionVisible(bool visible)
{
    m_captionVisible = visible;
    m_captionLabel->setVisible(visible);
}

void BaseDialog::setCaptionHeight(int height)
{
    // Kept even while the caption is hidden, because the drag and double-click bands are measured
    // with it.
    m_captionHeight = height;
    if (!m_captionVisible)
        return;
    m_captionLabel->setFixedHeight(height);
    // The text starts 6 px after the logo: at height 36 the logo is 24 px wide behind a 10 px
    // layout margin and ends at 34, and the indent is 40.
    m_captionLabel->setIndent(height * 2 / 3 + 16);
    const int button = height * 2 / 3;
    m_logoLabel->setFixedSize(button, button);
    m_closeButton->setFixedSize(button, button);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_closeButton->setIconSize(QSize(height / 3, height / 3));
}

void BaseDialog::setCaptionText(const QString &text)
{
    m_captionLabel->setText(text);
}

bool BaseDialog::hostsNativeChild() const
{
    for (const QWidget *child : findChildren<QWidget *>()) {
        // Web views are recognised by class name, which needs neither their headers nor their
        // libraries here.
        if (child->testAttribute(Qt::WA_NativeWindow) || child->inherits("QWebEngineView")
            || child->inherits("QCefView"))
            return true;
    }
    return false;
}

void BaseDialog::setBorderRadius(int radius)
{
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Starts from the dialog's own sheet, which stays as it is, so a second call replaces the
    // frame's radius. The caption's sheet grows with each call, and its last rule wins. With a
    // caption, the top corners are rounded on it and the bottom ones on the frame.
    QString sheet = styleSheet();
    if (m_captionVisible) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        m_captionLabel->setStyleSheet(m_captionLabel->styleSheet()
                                      + QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                                                       "border-top-right-radius: %1px; } ")
                                            .arg(radius));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}").arg(radius);
    }
    m_centralWidget->setStyleSheet(sheet);

    // An effect renders the whole window offscreen, which native children (web views) do not survive.
    if (m_margin > 0 && !hostsNativeChild()) {
        // setGraphicsEffect deletes the effect set before, so repeated calls leave a single one.
        auto *effect = new CustomShadowEffect(this);
        effect->setDistance(0);
        effect->setBlurRadius(20);
        effect->setColor(QColor(200, 200, 200, 255));
        effect->setOffset(QPointF(0, 4));
        setGraphicsEffect(effect);
    }
}

// Layout requests are posted when a layout's contents change, which is when a late child shows up.
// The search through the children comes last in the test, so it runs only while an effect is set.
bool BaseDialog::event(QEvent *event)
{
    // A web view added after the shadow was set: the effect has to go before it renders.
    if (event->type() == QEvent::LayoutRequest && graphicsEffect() && hostsNativeChild())
        setGraphicsEffect(nullptr);
    return QDialog::event(event);
}

void BaseDialog::applyDropShadow(QWidget *widget, double opacity)
{
    auto *effect = new CustomShadowEffect(widget);
    effect->setDistance(0);
    effect->setBlurRadius(20);
    // Expects an opacity from 0 to 1; 0.5 gives an alpha of 127.
    effect->setColor(QColor(0, 0, 0, int(opacity * 255)));
    effect->setOffset(QPointF(0, 4));
    widget->setGraphicsEffect(effect);
}

void BaseDialog::showMaskLayer(bool show, bool transparent)
{
    if (!m_maskWidget) {
        // The mask belongs to no layout, so it gets its geometry each time it is shown. It is made
        // on the first call and then reused.
        m_maskWidget = new QWidget(m_centralWidget);
        m_maskWidget->setObjectName(QStringLiteral("baseMaskLayer"));
    }
    if (show) {
        // A transparent mask still lies over the content and takes the mouse clicks meant for it;
        // only the dimming is left out.
        m_maskWidget->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
                                        .arg(QString::number(transparent ? 0.0 : 0.5))
                                        .arg(0));
        // Leaves the shadow strip undimmed: a 440 x 370 window with a 20 px margin gets a 400 x
        // 330 mask at 20, 20. A maximised window has no strip, so the mask covers all of it.
        const int inset = isMaximized() ? 0 : m_margin;
        m_maskWidget->setGeometry(inset, inset, width() - 2 * inset, height() - 2 * inset);
        m_maskWidget->raise();
    }
    m_maskWidget->setVisible(show);
}

void BaseDialog::maximizedOrNormalWindow()
{
    if (isMaximized()) {
        // The strip dropped for the maximised state is put back before the window returns to its
        // normal size, which includes it.
        m_innerLayout->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
        showNormal();
        emit windowShowState(false);
        return;
    }
    m_innerLayout->setContentsMargins(0, 0, 0, 0);
    // Moved onto the cursor's screen first: a geometry set after showMaximized would end the maximised state.
    const QRect target = screenUnderCursor(this)->availableGeometry();
    if (!target.contains(geometry().center()))
        move(target.topLeft());
    showMaximized();
    emit windowShowState(true);
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

int BaseDialog::resizeEdgesAt(const QPoint &global) const
{
    // Corners are tested before single edges, since a point in a corner lies in two bands. For a
    // window 400 px wide at x 100, the left band is 100 to 119 and the right band 480 to 499.
    // Returns 0 away from the edges, which callers read as no resize.
    const QRect r = geometry();
    const bool right = global.x() > r.right() - kResizeBand;
    const bool left = global.x() < r.left() + kResizeBand;
    const bool bottom = global.y() > r.bottom() - kResizeBand;
    const bool top = global.y() < r.top() + kResizeBand;
    if (right && bottom)
        return Right | Bottom;
    if (left && top)
        return Left | Top;
    if (right && top)
        return Right | Top;
    if (left && bottom)
        return Left | Bottom;
    if (right)
        return Right;
    if (bottom)
        return Bottom;
    if (left)
        return Left;
    return top ? Top : 0;
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mousePressEvent(event);
        return;
    }
    const bool leftButton = event->button() == Qt::LeftButton;
    if (m_resizable && leftButton) {
        if (const int edges = resizeEdgesAt(event->globalPos())) {
            m_resizing = true;
            m_resizeEdges = edges;
            m_pressPos = event->globalPos();
            m_pressGeometry = geometry();
        }
    }
    // Resizing goes first: in a resizable dialog the top 20 px resize, and only the rest of the
    // caption band drags. The band is counted from the window's top, so it includes the shadow
    // margin.
    if (!m_resizing && !isMaximized() && m_draggable && leftButton
        && event->pos().y() < m_captionHeight + m_margin) {
        m_dragging = true;
        // The distance from the window's corner to the cursor; dragTo subtracts it so the window
        // does not jump to the cursor.
        m_dragOffset = event->globalPos() - pos();
    }
    event->accept();
    QWidget::mousePressEvent(event);
}

void BaseDialog::updateResizeCursor(const QPoint &global)
{
    const QRect r = geometry();
    const int edges = resizeEdgesAt(global);
    // Corners use the full band of resizeEdgesAt, while along the sides the cursor changes only in
    // the outer 15 px at the right and bottom, or 12 px at the left and top.
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (edges == (Right | Bottom) || edges == (Left | Top))
        shape = Qt::SizeFDiagCursor;
    else if (edges == (Right | Top) || edges == (Left | Bottom))
        shape = Qt::SizeBDiagCursor;
    else if (global.x() > r.right() - 15 || global.x() < r.left() + 12)
        shape = Qt::SizeHorCursor;
    else if (global.y() > r.bottom() - 15 || global.y() < r.top() + 12)
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

void BaseDialog::resizeTo(const QPoint &global)
{
    // Measured from the press and applied to the geometry of that moment, so successive moves do
    // not add up errors.
    const QPoint delta = global - m_pressPos;
    // The window's own minimum (from its layout) also holds, so a left or top drag never pushes the far edge.
    const int minWidth = qMax(m_contentFrame->minimumWidth() + 2 * m_margin, minimumWidth());
    const int minHeight = qMax(m_contentFrame->minimumHeight() + 2 * m_margin, minimumHeight());
    QRect target = m_pressGeometry;
    if (m_resizeEdges & Right)
        target.setWidth(m_pressGeometry.width() + delta.x());
    if (m_resizeEdges & Bottom)
        target.setHeight(m_pressGeometry.height() + delta.y());
    if (m_resizeEdges & Left) {
        target.setLeft(m_pressGeometry.left() + delta.x());
        // Moving the left edge keeps the right one in place, so the edge is set back once the
        // width falls below the minimum. From 100 to 499 with a minimum of 200, a drag of 250
        // would leave 150 px; the left edge stops at 300 instead. The top edge works the same way.
        if (target.width() < minWidth)
            target.setLeft(target.right() - minWidth + 1);
    }
    if (m_resizeEdges & Top) {
        target.setTop(m_pressGeometry.top() + delta.y());
        if (target.height() < minHeight)
            target.setTop(target.bottom() - minHeight + 1);
    }
    if (m_resizeEdges)
        setGeometry(target);
}

void BaseDialog::dragTo(const QPoint &global)
{
    QPoint target = global - m_dragOffset;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int totalWidth = totalScreenWidth();
    // Keeps at least 50 px of the window above the end of the primary screen's work area: with a
    // bottom of 1039, y stops at 989.
    if (target.y() + 50 > available.bottom())
        target.setY(available.bottom() - 50);
    if (target.x() + 50 >= totalWidth)
        target.setX(totalWidth - 50);
    // A window pushed 50 px or more above the top comes back to -40.
    if (target.y() + 50 <= 0)
        target.setY(-40);
    move(target);
    // Measured from where the window stopped, so moving back brings it along at once.
    m_dragOffset = global - pos();
}

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    if (m_resizable && !isMaximized()) {
        updateResizeCursor(event->globalPos());
        if (m_resizing)
            resizeTo(event->globalPos());
    }
    if (m_draggable && m_dragging)
        dragTo(event->globalPos());
    event->accept();
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_resizing = false;
    event->accept();
    QDialog::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_shadow || !m_maximizable)
        return;
    // A maximised window has lost its shadow margin, so there the caption starts at the very top.
    const int band = isMaximized() ? m_captionHeight : m_captionHeight + m_margin;
    if (event->pos().y() < band)
        maximizedOrNormalWindow();
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // QDialog would close on Escape and press the default button on Return or Enter. Returning
    // here leaves the event accepted, so it does not pass on to a parent either.
    if (!m_dialogKeysEnabled && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter))
        return;
    QDialog::keyPressEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent *event)
{
    // The release may go to another window once focus is lost; without this reset, the next mouse
    // move would carry on the old drag or resize.
    m_dragging = false;
    m_resizing = false;
    QDialog::focusOutEvent(event);
}
