// The kit's drop-downs: default look, list height, arrow, and the wheel that belongs to the page.

#include "widgets/comboview.h"
#include "widgets/icondropdown.h"
#include "widgets/stdicondropdown.h"
#include "widgets/stdicondropdowngray.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <memory>

namespace {

// The combobox-popup rule makes Qt's styles open a scrolling list and not a menu laid over the
// control. The tests expect this text at the very start of a fresh control's sheet, so it must
// match exactly.
const QString kListPopup
    = QStringLiteral("QComboBox { combobox-popup: 0; } QComboBox QAbstractItemView { outline: 0; }");

// Any name other than the first two yields the gray kind. The names must equal the class names,
// because construction() compares them with the meta-object's.
std::unique_ptr<DropdownBase> makeDropdown(const QString &kind)
{
    if (kind == QLatin1String("IconDropdown"))
        return std::make_unique<IconDropdown>();
    if (kind == QLatin1String("StdIconDropdown"))
        return std::make_unique<StdIconDropdown>();
    return std::make_unique<StdIconDropdownGray>();
}

void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "IconDropdown", "StdIconDropdown", "StdIconDropdownGray" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

QPixmap filled(const QColor &color)
{
    QPixmap pixmap(8, 5);
    pixmap.fill(color);
    return pixmap;
}

// Used as an event filter, it counts the StyleChange events reaching the watched widget, one of
// which Qt sends when a style sheet is applied. Returning false lets the event go on, so watching
// does not alter behaviour.
class StyleChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::StyleChange ? 1 : 0;
        return false;
    }
};

} // namespace

class TestDropdowns : public QObject
{
    Q_OBJECT
private slots:
    void construction_data() { addKinds(); }
    void construction()
    {
        QFETCH(QString, kind);
        // Switched on first so that finding it off afterwards proves the constructor did it. The
        // setting belongs to the whole application, not to one drop-down.
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
        auto dropdown = makeDropdown(kind);
        QCOMPARE(QString::fromLatin1(dropdown->metaObject()->className()), kind);
        QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
        QVERIFY(qobject_cast<ComboView *>(dropdown->view()));
        // The view sits inside a separate popup window that Qt creates, and the window flags and
        // translucency belong to that window, not to the view or the drop-down.
        QWidget *list = dropdown->view()->window();
        QVERIFY(list->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(list->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        QCOMPARE(list->windowType(), Qt::Popup);
        // The offscreen platform composes, so the list's rounded corners show through.
        QVERIFY(list->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dropdown->maxVisibleItems(), 6);
        QVERIFY(dropdown->iconLabel()->isHidden());
        QVERIFY(dropdown->styleSheet().startsWith(kListPopup));
        // Compares two truths: the sheet is the bare popup rule exactly when the kind is
        // StdIconDropdown. The other two add a default look of their own.
        QVERIFY((dropdown->styleSheet() == kListPopup) == (kind == QLatin1String("StdIconDropdown")));
    }

    // A short list of its own (eight rows at most) under every desktop style: never the menu over the whole screen
    // some styles open instead.
    void opensAShortList_data() { addKinds(); }
    void opensAShortList()
    {
        QFETCH(QString, kind);
        auto dropdown = makeDropdown(kind);
        // Far more rows than the limit of 6 visible ones, so a popup that tried to show them all
        // would clearly break the height bound below.
        for (int i = 0; i < 60; ++i)
            dropdown->addItem(QStringLiteral("Language %1").arg(i));
        dropdown->resize(180, 28);
        dropdown->show();
        QVERIFY(QTest::qWaitForWindowExposed(dropdown.get()));
        dropdown->showPopup();
        QAbstractItemView *list = dropdown->view();
        QVERIFY(list->isVisible());
        const int row = list->visualRect(list->model()->index(0, 0)).height();
        QVERIFY(row > 0);
        // The bound is taken from the real row height, which depends on style and font. With
        // 28-pixel rows, for example, it is 8 * 28 + 10 = 234.
        QVERIFY2(list->height() <= 8 * row + 10,
                 qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(list->height()).arg(row)));
        dropdown->hidePopup();
    }

    void defaultBlockOnceAndFollowsHeight_data() { addKinds(); }
    void defaultBlockOnceAndFollowsHeight()
    {
        QFETCH(QString, kind);
        auto dropdown = makeDropdown(kind);
        const QString own = QStringLiteral("QComboBox { margin: 1px; }");
        dropdown->setStyleSheet(own);
        const QString sheet = dropdown->styleSheet();
        QVERIFY(sheet.endsWith(own));
        // Setting a sheet that already carries the default block must leave it unchanged;
        // otherwise each read and write-back would add another copy.
        dropdown->setStyleSheet(sheet);
        QCOMPARE(dropdown->styleSheet(), sheet);
        if (kind == QLatin1String("StdIconDropdown")) {
            QCOMPARE(sheet, kListPopup + own);
            return;
        }
        QCOMPARE(sheet.count(QStringLiteral("QListView {")), 1);
        QVERIFY(sheet.contains(QStringLiteral("margin: 6px 0 0 0;")));
        // The list's top margin follows the control's height: at 40 pixels the 6 becomes 8. The
        // sheet is rebuilt for this, so the block has to stay in front.
        dropdown->resize(120, 40);
        dropdown->show();
        QVERIFY(dropdown->styleSheet().startsWith(kind + QStringLiteral(" {")));
        QVERIFY(dropdown->styleSheet().contains(QStringLiteral("margin: 8px 0 0 0;")));
    }

    // Each sheet applied restyles the whole list, item by item: a resize that keeps the height applies none.
    void widthAloneAppliesNoSheet_data() { addKinds(); }
    void widthAloneAppliesNoSheet()
    {
        QFETCH(QString, kind);
        auto dropdown = makeDropdown(kind);
        dropdown->setStyleSheet(QStringLiteral("QComboBox { margin: 1px; }"));
        dropdown->resize(120, 40);
        dropdown->show();
        const QString sheet = dropdown->styleSheet();
        StyleChanges changes;
        // Installed only after the first resize and show, so the sheets applied while the control
        // settles at height 40 are not counted.
        dropdown->installEventFilter(&changes);
        for (int width : { 160, 90, 200 })
            dropdown->resize(width, 40);
        QCOMPARE(changes.count, 0);
        QCOMPARE(dropdown->styleSheet(), sheet);
    }

    // The height is 28 per item plus 10, with at most 8 items counted: one gives 38, five give
    // 150, eight give 234, and twenty stay at 234.
    void listHeightFollowsItemCount_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("height");
        QTest::newRow("0") << 0 << 10;
        QTest::newRow("1") << 1 << 38;
        QTest::newRow("5") << 5 << 150;
        QTest::newRow("8") << 8 << 234;
        QTest::newRow("20") << 20 << 234;
    }
    void listHeightFollowsItemCount()
    {
        QFETCH(int, items);
        QFETCH(int, height);
        IconDropdown dropdown;
        for (int i = 0; i < items; ++i)
            dropdown.addIconItem(QStringLiteral("Language %1").arg(i), i);
        // Nothing is shown here, so polishing and setting the sheet again stand in for the events
        // that would make the control work out its list height.
        dropdown.ensurePolished();
        dropdown.setStyleSheet(dropdown.styleSheet());
        QCOMPARE(dropdown.count(), items);
        QCOMPARE(dropdown.view()->window()->minimumHeight(), height);
        // With no items the index is -1, for which QComboBox returns an invalid QVariant. That is
        // the expected value in the empty row.
        QCOMPARE(dropdown.itemData(items - 1), items ? QVariant(items - 1) : QVariant());
    }

    void listHeightCountsItemsAddedSinceTheLastChange()
    {
        IconDropdown dropdown;
        dropdown.resize(160, 30);
        dropdown.show();
        // The items arrive after the control is shown, with no resize or new sheet afterwards.
        // showPopup() itself must therefore count them again: 5 * 28 + 10 = 150.
        for (int i = 0; i < 5; ++i)
            dropdown.addItem(QString::number(i));
        dropdown.showPopup();
        QCOMPARE(dropdown.view()->window()->minimumHeight(), 150);
        QVERIFY(dropdown.view()->window()->height() >= 150);
        dropdown.hidePopup();
    }

    void arrowTurnsWithTheList()
    {
        IconDropdown dropdown;
        const QPixmap closed = dropdown.arrowLabel()->pixmap(Qt::ReturnByValue);
        dropdown.addIconItem(QStringLiteral("None"));
        dropdown.addIconItem(QStringLiteral("English"));
        dropdown.resize(160, 30);
        dropdown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dropdown));
        QTest::mousePress(&dropdown, Qt::LeftButton);
        QVERIFY(dropdown.isOpen());
        QVERIFY(dropdown.view()->isVisible());
        dropdown.hidePopup();
        QVERIFY(!dropdown.isOpen());
        // Equal cache keys mean the same pixmap contents are back in the label, so closing
        // restores the original arrow without comparing pixels.
        QCOMPARE(dropdown.arrowLabel()->pixmap(Qt::ReturnByValue).cacheKey() == closed.cacheKey(), true);
    }

    void emptyDropdownPressesToggleTheFlag()
    {
        StdIconDropdownGray dropdown;
        dropdown.setArrowPixmap(filled(Qt::red));
        dropdown.resize(80, 30);
        dropdown.show();
        QVERIFY(QTest::qWaitForWindowActive(&dropdown));
        dropdown.setFocus();
        // With no items there is no list whose closing could reset the flag, so the presses alone
        // must flip it: the first opens, the second closes and also gives up the focus.
        QTest::mousePress(&dropdown, Qt::LeftButton);
        QVERIFY(dropdown.isOpen());
        QTest::mousePress(&dropdown, Qt::LeftButton);
        QVERIFY(!dropdown.isOpen());
        QVERIFY(!dropdown.hasFocus());
    }

    void wheelBelongsToThePage_data() { addKinds(); }
    void wheelBelongsToThePage()
    {
        QFETCH(QString, kind);
        QScrollArea area;
        area.resize(200, 200);
        auto *page = new QWidget;
        page->setMinimumSize(180, 1000);
        auto dropdown = makeDropdown(kind);
        // Ownership leaves the unique_ptr here and passes to the page, which setWidget() then
        // hands to the scroll area. The area on the stack finally deletes them all, so keeping the
        // unique_ptr would delete the combo twice.
        DropdownBase *combo = dropdown.release();
        combo->setParent(page);
        combo->setGeometry(10, 50, 150, 30);
        for (int i = 0; i < 5; ++i)
            combo->addItem(QString::number(i));
        combo->setCurrentIndex(2);
        area.setWidget(page);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        const QPoint at(20, 10);
        // One wheel notch downwards. An ordinary combo box would move from index 2 to 3; here the
        // index must stay and the 1000-pixel page must scroll inside its 200-pixel area.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Only a wheel from the window system travels on to the parents when ignored; sendEvent would mark it
        // as synthesized.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(combo, &wheel);
        QCOMPARE(combo->currentIndex(), 2);
        QVERIFY(area.verticalScrollBar()->value() > 0);
    }

    void faceShowsTextOnly()
    {
        StdIconDropdown dropdown;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        // The first item added to an empty combo box becomes the current one, so its icon would be
        // drawn on the face if the control did not leave it out.
        dropdown.addItem(QIcon(red), QStringLiteral("MP3"));
        dropdown.resize(120, 30);
        const QImage face = dropdown.grab().toImage();
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                QVERIFY2(QColor(face.pixel(x, y)) != QColor(Qt::red), "the item's icon shows on the face");
    }
};

QTEST_MAIN(TestDropdowns)
#include "tst_dropdowns.moc"
