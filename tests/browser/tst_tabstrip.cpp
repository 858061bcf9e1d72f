/*
 * Drives a real TabWidget through its strip and checks what a user would see: button widths and
 * places, the tab selected after a close, signal order, titles and mouse selection. QtTest runs
 * init and cleanup around each data row, so every row starts with an empty widget 661 pixels wide,
 * the width the expected positions depend on. The cases fill it through addTabs, which names pages
 * by letter, and then click the buttons found through the strip.
 */
#include "browser/tabheadbtncontainerwd.h"
#include "browser/tabheaderbtnwd.h"
#include "browser/tabwidget.h"

#include "testhome.h"

#include <QApplication>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestTabStrip : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_tabs = std::make_unique<TabWidget>();
        m_tabs->resize(661, 400);
        m_tabs->show();
    }

    // Pages go before the widget: a QWidget deletes its children, so a page still parented to it
    // would otherwise be deleted twice. Closed pages are in m_pages too, so the cases rely on
    // closing a tab not deleting its page.
    void cleanup()
    {
        qDeleteAll(m_pages);
        m_pages.clear();
        m_tabs.reset();
    }

    void buttonsNarrowWhenTheStripIsFull_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("addX");
        QTest::addColumn<bool>("iconShown");
        // Buttons overlap by one pixel, so each takes width - 1: four end at 8 + 4 * 124 = 504,
        // and the add button follows 12 further on, at 516.
        QTest::newRow("four fit") << 4 << 125 << 8 + 4 * 124 + 12 << true;
        // Five at full width would end at 8 + 5 * 124 = 628, past the add button's last place,
        // 623. At 124 wide they end at 8 + 5 * 123 = 623.
        QTest::newRow("five narrow") << 5 << 124 << 623 << true;
        QTest::newRow("twenty") << 20 << 31 << 623 << false;
    }

    void buttonsNarrowWhenTheStripIsFull()
    {
        QFETCH(int, tabs);
        QFETCH(int, width);
        QFETCH(int, addX);
        QFETCH(bool, iconShown);
        addTabs(tabs);
        TabHeadBtnContainerWd *strip = m_tabs->strip();
        QCOMPARE(strip->width(), 661);
        QCOMPARE(strip->tabButton(0)->width(), width);
        QCOMPARE(strip->tabButton(0)->x(), 8);
        QCOMPARE(strip->tabButton(1)->x(), 8 + width - 1);
        QCOMPARE(strip->addButton()->x(), addX);
        QCOMPARE(strip->tabButton(0)->iconShown(), iconShown);
        if (tabs == 20)
            QCOMPARE(strip->tabButton(0)->closeButtonGeometry().x(), 6);
        m_tabs->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_tabstrip-%1.png").arg(tabs));
    }

    void closingSelectsTheNeighbour_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("closed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("close the current C") << 2 << 2 << "D";
        // The index is kept, not the page: without A the strip holds B, C, D, and index 2 is now
        // D.
        QTest::newRow("close A left of current C") << 2 << 0 << "D";
        QTest::newRow("close A while D is current") << 3 << 0 << "D";
        // Index 3 no longer exists after the close, so the selection falls back to the new last
        // tab, C.
        QTest::newRow("close the current last D") << 3 << 3 << "C";
    }

    void closingSelectsTheNeighbour()
    {
        QFETCH(int, current);
        QFETCH(int, closed);
        QFETCH(QString, selected);
        addTabs(4);
        QSignalSpy gone(m_tabs.get(), &TabWidget::tabWdClosed);
        m_tabs->strip()->setCurrentIndex(current, true);
        QTest::mouseClick(closeButton(closed), Qt::LeftButton);
        QCOMPARE(gone.size(), 1);
        QCOMPARE(gone.first().first().value<QWidget *>()->objectName(), QString(QChar('A' + closed)));
        QCOMPARE(m_tabs->currentWidget()->objectName(), selected);
        QVERIFY(m_tabs->currentWidget()->isVisible());
        for (QWidget *page : qAsConst(m_pages)) {
            // The closed page has no index any more and is skipped; the check covers the pages
            // still in the strip.
            if (page != m_tabs->currentWidget() && m_tabs->getTabWidgetIndex(page) >= 0)
                QVERIFY(!page->isVisible());
        }
    }

    void closingTheOnlyTabEmptiesTheStripFirst()
    {
        addTabs(1);
        QStringList order;
        connect(m_tabs.get(), &TabWidget::tabWidgetIsEmpty, this, [&] { order << "empty"; });
        connect(m_tabs.get(), &TabWidget::tabWdClosed, this, [&] { order << "closed"; });
        QTest::mouseClick(closeButton(0), Qt::LeftButton);
        QCOMPARE(order, (QStringList { "empty", "closed" }));
        QCOMPARE(m_tabs->strip()->currentIndex(), -1);
        // The add index counts tabs ever added and does not fall on a close: 1 here, then 4 after
        // three more, even with two of those closed.
        QCOMPARE(m_tabs->getTabAddIndex(), 1);
        addTabs(3);
        QTest::mouseClick(closeButton(0), Qt::LeftButton);
        QTest::mouseClick(closeButton(0), Qt::LeftButton);
        QCOMPARE(m_tabs->getTabAddIndex(), 4);
    }

    void titlesShowAllSitesWhenEmpty_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << "All Sites";
        QTest::newRow("placeholder") << "Title" << "All Sites";
        // A long title is cut with an ellipsis at the label's width; the tooltip keeps all of it.
        QTest::newRow("long page title") << "A very long page title that the label cuts at its edge"
                                         << QStringLiteral("A very lon\u2026");
    }

    void titlesShowAllSitesWhenEmpty()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        addTabs(1);
        m_tabs->setTabTitle(m_pages.first(), title);
        TabHeaderBtnWd *button = m_tabs->strip()->tabButton(0);
        QCOMPARE(button->shownTitle(), shown);
        QVERIFY(button->toolTip().contains(title.isEmpty() || title == "Title" ? shown : title));
    }

    void aPressReleasedOutsideStillSelects()
    {
        addTabs(3);
        TabHeaderBtnWd *first = m_tabs->strip()->tabButton(0);
        QTest::mousePress(first, Qt::LeftButton, {}, QPoint(10, 10));
        // The point lies far outside the button, which is at most 125 wide, yet the tab must still
        // be selected.
        QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(400, 200));
        QCOMPARE(m_tabs->currentWidget(), m_pages.first());
    }

private:
    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *page = new QWidget;
            // The letter follows the count of pages made so far, closed ones included, so names
            // stay unique across calls.
            page->setObjectName(QString(QChar('A' + m_pages.size())));
            m_pages.append(page);
            m_tabs->addNewTab(page);
        }
    }

    QPushButton *closeButton(int index) const
    {
        return m_tabs->strip()->tabButton(index)->findChild<QPushButton *>(QStringLiteral("tabCloseBtn"));
    }

    std::unique_ptr<TabWidget> m_tabs;
    QList<QWidget *> m_pages;
};

int main(int argc, char **argv)
{
    TestHome home;
    QApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc"));
    TestTabStrip test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tabstrip.moc"
