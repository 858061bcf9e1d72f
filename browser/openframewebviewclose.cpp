/*
 * Provides a movable dialog frame that loads no page: loadUrl() drops the address and keeps the
 * page type and the transparency, which sets the style and turns dragging off. Messages passed to
 * onWebJsNotify() can close the window or hide its button.
 */
#include "openframewebviewclose.h"

#include "ui_openframewebviewclose.h"

#include "browser/openframewebview.h"
#include "widgets/mainwindowcard.h"

#include <QMouseEvent>

namespace {

constexpr int kCloseRightGap = 10;

} // namespace

OpenFrameWebviewClose::OpenFrameWebviewClose(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::OpenFrameWebViewClose)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowMinimizeButtonHint);
    makeCardWindow(this);
}

OpenFrameWebviewClose::~OpenFrameWebviewClose()
{
    delete m_ui;
}

bool OpenFrameWebviewClose::closeButtonShown() const
{
    return !m_ui->closeBtn->isHidden();
}

QRect OpenFrameWebviewClose::closeButtonGeometry() const
{
    return m_ui->closeBtn->geometry();
}

QAbstractButton *OpenFrameWebviewClose::closeButton() const
{
    return m_ui->closeBtn;
}

void OpenFrameWebviewClose::loadUrl(QString, bool backgroundTrans, int pageType)
{
    m_pageType = pageType;
    m_transparent = backgroundTrans;
    setStyleSheet(OpenFrameWebview::windowStyle(backgroundTrans));
}

void OpenFrameWebviewClose::onCloseBtnClicked()
{
    close();
}

void OpenFrameWebviewClose::onWebJsNotify(QString key, QJsonValue)
{
    // Hiding the button leaves the window open; keys other than these two are ignored.
    if (key == QLatin1String("close-exit-ads"))
        close();
    else if (key == QLatin1String("hide-exit-ads-x"))
        m_ui->closeBtn->hide();
}

void OpenFrameWebviewClose::mousePressEvent(QMouseEvent *event)
{
    // A transparent window never starts a drag, and the move handler checks again in case
    // loadUrl() changes the look in mid-drag.
    if (m_transparent)
        return;
    m_dragStart = event->pos();
    m_dragging = true;
}

void OpenFrameWebviewClose::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_transparent && m_dragging)
        move(pos() + event->pos() - m_dragStart);
}

void OpenFrameWebviewClose::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void OpenFrameWebviewClose::resizeEvent(QResizeEvent *)
{
    m_ui->frame->setGeometry(rect());
    m_ui->webView->setGeometry(rect());
    m_ui->openFrameWebNav->resize(width(), m_ui->openFrameWebNav->height());
    QRect close = m_ui->closeBtn->geometry();
    // Only the horizontal place changes. QRect's right edge is its last pixel: at width 400 it
    // becomes 390, so a button 20 wide starts at 371.
    close.moveRight(width() - kCloseRightGap);
    m_ui->closeBtn->setGeometry(close);
}
