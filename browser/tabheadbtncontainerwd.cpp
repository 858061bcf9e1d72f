/*
 * Keeps a row of tab buttons, sizes them to the strip and paints the tab shapes behind them. A tab
 * is known by its position in m_buttons: a button's signal is turned into that position through
 * sender() and passed on to setCurrentIndex, removeTab or currentHover. Listeners get only the
 * index, in currentIndexChanged and removeTabWd, so their own list must keep the same order as
 * m_buttons.
 */
#include "tabheadbtncontainerwd.h"

#include "ui_tabheadbtncontainerwd.h"

#include "browser/tabheaderbtnwd.h"

#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

namespace {

constexpr int kButtonWidth = 125;
constexpr int kAddRoom = 38;
constexpr int kFirstLeft = 8;
constexpr int kAddGap = 12;
constexpr int kEmptyAddX = 20;
constexpr int kButtonTop = 2;
constexpr int kDeleteDelayMs = 200;
constexpr int kSeparatorInset = 6;
constexpr int kFlare = 6;
constexpr int kFlareRise = 5;
constexpr int kCornerRadius = 6;
constexpr int kNoteMs = 6000;
constexpr int kNoteMargin = 8;

} // namespace

TabHeadBtnContainerWd::TabHeadBtnContainerWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabHeadBtnContainerWd)
    , m_noteTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_noteTimer->setSingleShot(true);
    connect(m_noteTimer, &QTimer::timeout, m_ui->noteLabel, &QLabel::hide);
    connect(m_ui->addButton, &QPushButton::clicked, this, &TabHeadBtnContainerWd::newTab);
}

TabHeadBtnContainerWd::~TabHeadBtnContainerWd()
{
    delete m_ui;
}

TabHeaderBtnWd *TabHeadBtnContainerWd::tabButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

QPushButton *TabHeadBtnContainerWd::addButton() const
{
    return m_ui->addButton;
}

void TabHeadBtnContainerWd::showNote(const QString &text)
{
    m_ui->noteLabel->setText(text);
    // The label takes its new size before placeNote, which works from its width.
    m_ui->noteLabel->adjustSize();
    placeNote();
    m_ui->noteLabel->show();
    // Tab buttons are created after the label and would otherwise lie over it.
    m_ui->noteLabel->raise();
    // Starting a running timer restarts it, so a second note also gets its full six seconds.
    m_noteTimer->start(kNoteMs);
}

QLabel *TabHeadBtnContainerWd::noteLabel() const
{
    return m_ui->noteLabel;
}

void TabHeadBtnContainerWd::placeNote()
{
    QLabel *note = m_ui->noteLabel;
    note->move(width() - note->width() - kNoteMargin, (height() - note->height()) / 2);
}

void TabHeadBtnContainerWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
}

// There is no check for an unchanged index, so a listener that answers currentIndexChanged by
// calling back must pass false for sendSinal, or the two would call each other without end.
void TabHeadBtnContainerWd::setCurrentIndex(int index, bool sendSinal)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_currentIndex = index;
    update();
    if (sendSinal)
        emit currentIndexChanged(index);
}

void TabHeadBtnContainerWd::setCurrentIndex(int index)
{
    setCurrentIndex(index, true);
}

int TabHeadBtnContainerWd::addNewTab(QString title)
{
    auto *button = new TabHeaderBtnWd(this);
    button->setTitle(title);
    button->show();
    connect(button, &TabHeaderBtnWd::close, this, &TabHeadBtnContainerWd::onTabBtnClose);
    connect(button, &TabHeaderBtnWd::leave, this, &TabHeadBtnContainerWd::onTabBtnLeave);
    connect(button, &TabHeaderBtnWd::hover, this, &TabHeadBtnContainerWd::onTabBtnHover);
    connect(button, &TabHeaderBtnWd::clicked, this, &TabHeadBtnContainerWd::onTabBtnClicked);
    m_buttons.append(button);
    // The button has to be in m_buttons by now, or the range check would turn its index down.
    setCurrentIndex(m_buttons.size() - 1, true);
    layoutButtons();
    return m_buttons.size() - 1;
}

int TabHeadBtnContainerWd::removeTab(int index)
{
    TabHeaderBtnWd *button = tabButton(index);
    if (!button)
        return -1;
    m_buttons.remove(index);
    if (m_hoverIndex >= m_buttons.size())
        m_hoverIndex = -1;
    // Listeners drop their page here, before the current index is sent below, so that index
    // already fits their shortened list. With three tabs and the last one current, closing it
    // sends removeTabWd(2), then currentIndexChanged(1). When no tab is left the index becomes -1
    // and setCurrentIndex sends nothing.
    emit removeTabWd(index);
    if (m_currentIndex >= m_buttons.size())
        m_currentIndex = m_buttons.size() - 1;
    setCurrentIndex(m_currentIndex, true);
    // This may be running inside the button's own close signal, so the button must outlive the
    // call. It is also the timer's context: if it dies with the strip first, the timer does
    // nothing.
    QTimer::singleShot(kDeleteDelayMs, button, &QObject::deleteLater);
    layoutButtons();
    return index;
}

void TabHeadBtnContainerWd::currentHover(int index)
{
    m_hoverIndex = index;
    update();
}

void TabHeadBtnContainerWd::setTabTitle(int index, QString title)
{
    if (TabHeaderBtnWd *button = tabButton(index))
        button->setTitle(title);
}

void TabHeadBtnContainerWd::setTabIcon(int index, QIcon icon)
{
    if (TabHeaderBtnWd *button = tabButton(index))
        button->setIcon(icon);
}

// Works only in a slot that a button's signal has called; otherwise it gives -1, which removeTab
// and setCurrentIndex ignore and currentHover takes as no tab.
int TabHeadBtnContainerWd::senderIndex() const
{
    return m_buttons.indexOf(qobject_cast<TabHeaderBtnWd *>(sender()));
}

void TabHeadBtnContainerWd::onTabBtnHover()
{
    currentHover(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnLeave()
{
    currentHover(-1);
}

void TabHeadBtnContainerWd::onTabBtnClose()
{
    removeTab(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnClicked()
{
    setCurrentIndex(senderIndex(), true);
}

void TabHeadBtnContainerWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
    placeNote();
}

void TabHeadBtnContainerWd::layoutButtons()
{
    QPushButton *add = m_ui->addButton;
    if (m_buttons.isEmpty()) {
        add->move(kEmptyAddX, add->y());
        return;
    }
    const int room = width() - kAddRoom;
    const int count = m_buttons.size();
    int buttonWidth = kButtonWidth;
    const bool narrowed = room < count * kButtonWidth;
    // At a width of 500 the room is 462: three tabs need 375 and keep 125 each, while five need
    // 625 and shrink to 92.
    if (narrowed)
        buttonWidth = int(double(room) / count);
    QRect rect(kFirstLeft, kButtonTop, buttonWidth, height() - kButtonTop);
    for (TabHeaderBtnWd *button : qAsConst(m_buttons)) {
        button->setGeometry(rect);
        // QRect::right() is left plus width minus one, so neighbours share a pixel column:
        // full-width tabs start at 8, 132 and 256. After the loop rect.left() is the last tab's
        // right edge, here 380, which puts the add button at 392.
        rect.moveLeft(rect.right());
    }
    add->move(narrowed ? room : rect.left() + kAddGap, add->y());
    update();
}

void TabHeadBtnContainerWd::drawTabShape(QPainter &painter, TabHeaderBtnWd *button, const QColor &colour) const
{
    if (!button)
        return;
    const QRect rect = button->geometry();
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    // The flare fills in the rounded lower corners and spreads the foot of the tab by 6 pixels on
    // each side.
    QPolygon flare;
    flare << QPoint(rect.left(), rect.bottom() - kFlareRise) << QPoint(rect.left() - kFlare, rect.bottom() + 1)
          << QPoint(rect.right() + kFlare, rect.bottom() + 1) << QPoint(rect.right(), rect.bottom() - kFlareRise)
          << QPoint(rect.left(), rect.bottom() - kFlareRise);
    painter.drawPolygon(flare);
}

void TabHeadBtnContainerWd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#eaeaec")));
    painter.setPen(QColor(0, 0, 0, 25));
    for (TabHeaderBtnWd *button : qAsConst(m_buttons)) {
        const QRect rect = button->geometry();
        painter.drawLine(rect.right(), rect.top() + kSeparatorInset, rect.right(), rect.bottom() - kSeparatorInset);
    }
    // Painted after the separators to cover those at its edges, and before the current tab, which
    // wins when both are the same. An index of -1 yields no button and draws nothing.
    drawTabShape(painter, tabButton(m_hoverIndex), QColor(QStringLiteral("#f4f5f6")));
    drawTabShape(painter, tabButton(m_currentIndex), QColor(QStringLiteral("#fff")));
}
