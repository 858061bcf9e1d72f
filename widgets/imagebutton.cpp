/*
 * Shows a tab's picture and text in one of two text styles, with showLook changing picture and
 * style together. Pointer events change the look only while the tab is unchecked; a press just
 * emits sClicked, and the look follows once the owner calls setChecked.
 */
#include "imagebutton.h"

#include "ui_imagebutton.h"

#include <QPixmap>

ImageButton::ImageButton(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::image_buttonClass)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    m_ui->icon->setScaledContents(true);
    m_ui->horizontalLayout->setSpacing(8);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->icon->setFixedSize(16, 16);
    // Fills both style strings, so that hovering or checking works before an owner sets colours.
    setTextColors(QStringLiteral("#797979"), QStringLiteral("#1C8DFC"), QStringLiteral("#1C8DFC"));
}

ImageButton::~ImageButton()
{
    delete m_ui;
}

void ImageButton::setPixmaps(const QString &normal, const QString &hover, const QString &checked)
{
    m_normalPicture = normal;
    m_hoverPicture = hover;
    m_checkedPicture = checked;
    m_ui->icon->setPixmap(QPixmap(normal));
}

void ImageButton::setText(const QString &text)
{
    m_ui->text->setText(text);
}

// Puts up the unchecked style at once, as setPixmaps does with the normal picture; after either
// call on a checked tab, setChecked(true) brings the checked look back.
void ImageButton::setTextColors(const QString &normal, const QString &hover, const QString &checked)
{
    // The hover colour shows nowhere: a hovered unchecked tab takes the checked look.
    Q_UNUSED(hover)
    m_uncheckedStyle = QStringLiteral("QLabel{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(normal)
        + QStringLiteral("QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(checked);
    m_checkedStyle = QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:%1}").arg(checked);
    setStyleSheet(m_uncheckedStyle);
}

void ImageButton::setChecked(bool checked)
{
    m_checked = checked;
    showLook(checked ? m_checkedPicture : m_normalPicture, checked ? m_checkedStyle : m_uncheckedStyle);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    // A directly connected slot must not delete the button, since the base call below still uses
    // it.
    emit sClicked();
    QWidget::mousePressEvent(event);
}

void ImageButton::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    // A checked tab already has its final look, so only the cursor changes.
    if (!m_checked)
        showLook(m_hoverPicture, m_checkedStyle);
    QWidget::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    if (!m_checked)
        showLook(m_normalPicture, m_uncheckedStyle);
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void ImageButton::showLook(const QString &picture, const QString &styleSheet)
{
    setStyleSheet(styleSheet);
    m_ui->icon->setPixmap(QPixmap(picture));
}
