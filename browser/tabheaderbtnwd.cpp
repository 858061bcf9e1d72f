/*
 * Shows one tab's title and icon and turns mouse events into the hover, leave, clicked and close
 * signals. It does not know its place in the strip. m_title holds the title as last set, and the
 * label and tooltip are built from it again whenever the language changes.
 */
#include "tabheaderbtnwd.h"

#include "ui_tabheaderbtnwd.h"

#include "app/texthelpers.h"
#include "app/textmetrics.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

constexpr int kTitleElideWidth = 78;
constexpr int kCloseRightGap = 5;
constexpr int kIconRoomFrom = 22;
constexpr int kIconSide = 16;

} // namespace

TabHeaderBtnWd::TabHeaderBtnWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabHeaderBtnWd)
{
    m_ui->setupUi(this);
    connect(m_ui->tabCloseBtn, &QPushButton::clicked, this, [this] {
        // The button disappears at once, though the strip deletes it only after a delay.
        hide();
        emit close();
    });
}

TabHeaderBtnWd::~TabHeaderBtnWd()
{
    delete m_ui;
}

QString TabHeaderBtnWd::shownTitle() const
{
    return m_ui->tabtitleLab->text();
}

bool TabHeaderBtnWd::iconShown() const
{
    // isHidden() tells whether the label itself was hidden, so the answer holds even while the
    // strip is not on screen; isVisible() would then be false.
    return !m_ui->tabIconLab->isHidden();
}

QRect TabHeaderBtnWd::closeButtonGeometry() const
{
    return m_ui->tabCloseBtn->geometry();
}

void TabHeaderBtnWd::setTitle(QString title)
{
    m_title = title == QLatin1String("Title") ? QStringLiteral("All Sites") : title;
    // An empty title stays empty in m_title and only the label shows the translated text, so a
    // later setTitle(m_title) translates it afresh.
    if (title.isEmpty()) {
        const QString allSites = tr("All Sites");
        m_ui->tabtitleLab->setText(elideTextRight(allSites, m_ui->tabtitleLab->font(), kTitleElideWidth));
        setToolTip(makeRichLabelText(allSites));
    } else {
        // Cut with an ellipsis, not mid-letter at the label's edge; the tooltip keeps the whole title.
        m_ui->tabtitleLab->setText(elideTextRight(m_title, m_ui->tabtitleLab->font(), kTitleElideWidth));
        setToolTip(makeRichLabelText(m_title));
    }
    m_ui->tabCloseBtn->setToolTip(makeRichLabelText(tr("Close")));
}

void TabHeaderBtnWd::setIcon(QIcon icon)
{
    m_ui->tabIconLab->setPixmap(icon.pixmap(kIconSide, kIconSide));
}

void TabHeaderBtnWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    // retranslateUi can put the form's own texts back, so the title must be set after it.
    setTitle(m_title);
}

void TabHeaderBtnWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(m_title);
    QWidget::changeEvent(event);
}

void TabHeaderBtnWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The order matters: the close button is pinned to the right edge first, and the title and
    // icon then follow from its new left edge. At a width of 92 its right edge lands on 86. The
    // icon goes once the close button starts left of 22.
    QRect close = m_ui->tabCloseBtn->geometry();
    close.moveRight(width() - 1 - kCloseRightGap);
    m_ui->tabCloseBtn->setGeometry(close);
    QRect title = m_ui->tabtitleLab->geometry();
    title.setRight(close.left() - 1);
    m_ui->tabtitleLab->setGeometry(title);
    m_ui->tabIconLab->setVisible(close.left() >= kIconRoomFrom);
}

void TabHeaderBtnWd::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit hover();
}

void TabHeaderBtnWd::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit leave();
}

void TabHeaderBtnWd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TabHeaderBtnWd::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    // Cleared before the signal, so a slot that runs an event loop does not find the press still
    // pending.
    m_pressed = false;
    emit clicked();
}
