/*
 * Paints the combo box face without its item icon, lays an icon label and an arrow label over it,
 * and keeps the style sheet prefixed with rules computed from the height. Construction has two
 * stages: this constructor builds the parts, then the derived one calls finishConstruction. Each
 * resize then updates the height unit, places the parts again and renews the sheet if its text
 * would change.
 */
#include "dropdownbase.h"

#include "widgets/comboview.h"
#include "widgets/compositing.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStylePainter>
#include <QWheelEvent>

DropdownBase::DropdownBase(QWidget *parent)
    : QComboBox(parent)
    , m_layout(new QHBoxLayout(this))
    , m_iconLabel(new QLabel(this))
    , m_arrowLabel(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget *listWindow = view()->window();
    listWindow->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Without a compositor the list stays opaque: its transparent corners would show black.
    listWindow->setAttribute(Qt::WA_TranslucentBackground, compositingAvailable());
    // This setting is application-wide: it turns the list animation off for other combo boxes too.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setMaxVisibleItems(6);

    m_layout->setSpacing(0);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_layout->addWidget(m_arrowLabel);
    setView(new ComboView);
}

// Reaches defaultStyleBlock and placeParts, which are pure virtual here and so cannot be called
// from the base constructor.
void DropdownBase::finishConstruction(const QPixmap &closedArrow, const QPixmap &openArrow)
{
    setStyleSheet(QString());
    placeParts(false);
    m_closedArrow = closedArrow;
    m_openArrow = openArrow;
    m_arrowLabel->setPixmap(closedArrow);
}

void DropdownBase::placeScaledParts(bool resized, const QSize &arrowSize)
{
    const int unit = m_heightUnit;
    // At the initial unit of 30 the left margin is 15, the right one 7 before the first resize and
    // 15 after, and the icon 20 px square.
    m_layout->setContentsMargins(unit / 2, 0, resized ? unit / 2 : unit / 4, 0);
    m_iconLabel->setFixedSize(unit * 2 / 3, unit * 2 / 3);
    m_arrowLabel->setFixedSize(arrowSize);
    m_arrowLabel->setScaledContents(resized);
}

void DropdownBase::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->show();
}

void DropdownBase::setArrowPixmap(const QPixmap &pixmap)
{
    m_arrowLabel->setPixmap(pixmap);
}

QString DropdownBase::withDefaultBlock(const QString &styleSheet) const
{
    const QString templ = defaultStyleBlock();
    const QString block = templ.isEmpty() ? templ : templ.arg(m_heightUnit / 5);
    const QString sheet = styleSheet.contains(block) ? styleSheet : block + styleSheet;
    // Some desktop styles open a drop-down as a menu over the whole screen, unstyled and deaf to
    // maxVisibleItems; the kit's drop-downs always open their short list, whose chosen row is shown by its
    // background alone.
    const QLatin1String listPopup("QComboBox { combobox-popup: 0; } QComboBox QAbstractItemView { outline: 0; }");
    return sheet.contains(listPopup) ? sheet : listPopup + sheet;
}

// QWidget's setStyleSheet is not virtual: a call through a QWidget or QComboBox pointer bypasses
// this one and adds no default rules.
void DropdownBase::setStyleSheet(const QString &styleSheet)
{
    QComboBox::setStyleSheet(withDefaultBlock(styleSheet));
}

void DropdownBase::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void DropdownBase::hidePopup()
{
    if (!m_openArrow.isNull())
        m_arrowLabel->setPixmap(m_closedArrow);
    m_open = false;
    QComboBox::hidePopup();
}

void DropdownBase::mousePressEvent(QMouseEvent *event)
{
    if (m_open) {
        m_open = false;
        clearFocus();
    } else {
        m_open = true;
        if (!m_openArrow.isNull())
            m_arrowLabel->setPixmap(m_openArrow);
    }
    // The base call can open the list, so the arrow and m_open are set before it.
    QComboBox::mousePressEvent(event);
}

void DropdownBase::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void DropdownBase::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // placeParts and withDefaultBlock both depend on the unit, so it is updated first.
    m_heightUnit = height();
    placeParts(true);
    // Applying a sheet restyles the whole list, item by item: only a height that changes the block is worth it.
    const QString sheet = withDefaultBlock(styleSheet());
    // The gap is a fifth of the height, rounded down: heights 30 to 34 all give 6, so a resize
    // among them leaves the sheet alone.
    if (sheet != styleSheet())
        QComboBox::setStyleSheet(sheet);
}

void DropdownBase::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
