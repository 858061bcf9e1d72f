/*
 * Pairs pages with the strip's buttons by index: m_tabs and the strip's list must keep the same
 * order and length. The strip leads: a click or a new button arrives as currentIndexChanged and
 * shows a page, and a closed button arrives as removeTabWd and takes its page out of the list.
 */
#include "tabwidget.h"

#include "ui_tabwidget.h"

#include "browser/tabheadbtncontainerwd.h"

TabWidget::TabWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabWidget)
{
    m_ui->setupUi(this);
    TabHeadBtnContainerWd *strip = m_ui->headContainerWd;
    connect(strip, &TabHeadBtnContainerWd::currentIndexChanged, this, &TabWidget::setCurrentTab);
    connect(strip, &TabHeadBtnContainerWd::removeTabWd, this, &TabWidget::removeTab);
    connect(strip, &TabHeadBtnContainerWd::newTab, this, &TabWidget::newTab);
}

TabWidget::~TabWidget()
{
    delete m_ui;
}

TabHeadBtnContainerWd *TabWidget::strip() const
{
    return m_ui->headContainerWd;
}

void TabWidget::addNewTab(QWidget *wd)
{
    addNewTab(QString(), wd);
}

void TabWidget::addNewTab(QString title, QWidget *wd)
{
    if (!wd)
        return;
    ++m_addedCount;
    wd->setParent(this);
    // The page goes in before its button: the strip makes a new button current at once, and
    // setCurrentTab would refuse an index that m_tabs does not hold yet.
    m_tabs.append(wd);
    strip()->addNewTab(title);
    wd->setGeometry(tabRect());
    update();
}

// Runs from within the strip's own removeTab, which then sends the new current index, so
// m_currentIndex is left alone here. Close a tab through the strip: a direct call would leave its
// button behind and shift the pages against the buttons.
void TabWidget::removeTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    QWidget *closed = m_tabs.takeAt(index);
    if (m_tabs.isEmpty())
        emit tabWidgetIsEmpty();
    emit tabWdClosed(closed);
}

void TabWidget::setTabTitle(int index, QString title)
{
    strip()->setTabTitle(index, title);
}

void TabWidget::setTabTitle(QWidget *wd, QString title)
{
    setTabTitle(getTabWidgetIndex(wd), title);
}

void TabWidget::setTabIcon(int index, QIcon icon)
{
    strip()->setTabIcon(index, icon);
}

void TabWidget::setTabIcon(QWidget *wd, QIcon icon)
{
    setTabIcon(getTabWidgetIndex(wd), icon);
}

void TabWidget::showOnly(int index)
{
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->setVisible(i == index);
}

void TabWidget::setCurrentTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_currentIndex = index;
    showOnly(index);
    // Passing false keeps the strip from sending currentIndexChanged, which would lead straight
    // back here.
    strip()->setCurrentIndex(index, false);
    emit currentWidgetChanged(index);
}

void TabWidget::setCurrentTabWd(QWidget *wd)
{
    const int index = getTabWidgetIndex(wd);
    if (index >= 0) {
        m_currentIndex = index;
        showOnly(index);
        strip()->setCurrentIndex(index, false);
    }
    emit currentWidgetChanged(m_currentIndex);
}

QWidget *TabWidget::currentWidget()
{
    return getTabWidget(m_currentIndex);
}

int TabWidget::getTabWidgetIndex(QWidget *wd)
{
    return m_tabs.indexOf(wd);
}

QWidget *TabWidget::getTabWidget(int index)
{
    return index >= 0 && index < m_tabs.size() ? m_tabs.at(index) : nullptr;
}

// Counts tabs ever added, not those open: after three added and one closed it is still 3.
int TabWidget::getTabAddIndex()
{
    return m_addedCount;
}

QRect TabWidget::tabRect() const
{
    QRect rect = this->rect();
    // bottom() is the strip's last row, so for a strip 30 high at the top the pages begin at row
    // 30; the lower edge stays put.
    rect.setTop(strip()->geometry().bottom() + 1);
    return rect;
}

void TabWidget::layoutTabs()
{
    strip()->resize(width(), strip()->height());
    for (QWidget *tab : qAsConst(m_tabs))
        tab->setGeometry(tabRect());
}

void TabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}
