// The kit's promoted buttons, navigation entries and small input and display controls.

#include "widgets/button.h"
#include "widgets/buttonv2.h"
#include "widgets/focuslineedit.h"
#include "widgets/iconredpointbutton.h"
#include "widgets/imagebutton.h"
#include "widgets/lslider.h"
#include "widgets/menubutton.h"
#include "widgets/menusubbutton.h"
#include "widgets/stdcheckiconbutton.h"
#include "widgets/stdiconhoverbutton.h"
#include "widgets/stdlabel.h"
#include "widgets/stdlineedit.h"
#include "widgets/stdwidget.h"

#include "app/appcolor.h"
#include "app/productconfig.h"

#include <QLabel>
#include <QtTest>

namespace {

// The event is built on the stack and sendEvent delivers it synchronously, so the widget has
// already reacted when the helper returns. No real pointer is involved and the widget need not be
// shown.
void sendEnter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Delivers the focus loss directly, so the widget need not hold the focus or sit in an active
// window. The focus tests further down use FocusFixture instead, where the focus really moves.
void sendFocusOut(QWidget *widget)
{
    QFocusEvent event(QEvent::FocusOut);
    QCoreApplication::sendEvent(widget, &event);
}

// One solid colour per picture lets a single sampled pixel tell which picture a control has
// chosen. The 16 x 16 size matches what iconColor() asks for.
QPixmap filled(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

// QIcon::pixmap() is asked for its default normal, off state whatever the button's own state is. A
// changed colour therefore means that the button has put another icon in place, not that Qt picked
// another mode of the same icon.
QRgb iconColor(const QAbstractButton &button)
{
    return button.icon().pixmap(16, 16).toImage().pixel(8, 8);
}

// A style sheet's colour ends up in the label's palette once the sheet has been applied to it, so
// this reads the effective text colour without rendering any text.
QColor textColor(const QLabel *label)
{
    return label->palette().color(label->foregroundRole());
}

// An edit beside a plain line edit in an active window; the plain one holds the focus at first.
template<typename Edit> struct FocusFixture
{
    // Declared first because the two edits below take its address as their parent. The window then
    // owns both, so the raw pointers are valid only as long as the fixture lives.
    QWidget window;
    Edit *edit = new Edit(&window);
    QLineEdit *other = new QLineEdit(&window);

    // Returns false when the window does not become active in time, and the callers wrap that in
    // QVERIFY. Without an active window, setFocus() would send no focus events and the signal
    // counts would mean nothing.
    bool activate()
    {
        // Puts the second edit below the first, since both start at the window's origin and would
        // overlap.
        other->move(0, 40);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus();
        return true;
    }
};

} // namespace

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the other slots and skips them if it fails, so each control in
    // this class is built after the product configuration has loaded.
    void initTestCase() { QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR))); }

    void buttonSignals()
    {
        Button button;
        QSignalSpy enter(&button, &Button::sEnter);
        QSignalSpy leave(&button, &Button::sLeave);
        QSignalSpy focusOut(&button, &Button::sFocusOut);
        QSignalSpy enable(&button, &Button::sEnable);
        QSignalSpy toggled(&button, &Button::sToggled);

        sendEnter(&button);
        sendLeave(&button);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);

        // The second call changes nothing and must stay silent: the count is 1 after two calls,
        // because the signal reports a change of state and not the call.
        button.setEnabled(false);
        button.setEnabled(false);
        QCOMPARE(enable.count(), 1);
        QCOMPARE(enable.last().at(0).toBool(), false);
        // While disabled, the button drops hover signals but still reports the loss of focus:
        // enter and leave stay at 1, whereas focusOut goes from 0 to 1.
        sendEnter(&button);
        sendLeave(&button);
        sendFocusOut(&button);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        QCOMPARE(focusOut.count(), 1);
        // The push button's own handling still runs: a disabled button swallows presses.
        QSignalSpy pressed(&button, &QPushButton::pressed);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(pressed.count(), 0);
        button.setEnabled(true);
        QCOMPARE(enable.count(), 2);
        QCOMPARE(enable.last().at(0).toBool(), true);

        // QAbstractButton ignores setChecked() on a button that is not checkable, so this has to
        // come first or no toggle would be reported.
        button.setCheckable(true);
        button.setChecked(true);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.last().at(0).toBool(), true);
    }

    // Differs from the plain Button above, which stays silent on hover while disabled. Here the
    // signals and the painted hover colour must both work in that state, so the test renders the
    // button and samples (30, 15), the middle of its 60 x 30 area.
    void buttonV2HoverAlsoWhileDisabled()
    {
        ButtonV2 button;
        button.resize(60, 30);
        // The first colour is the hovered background and the second the one at rest, as the pixel
        // checks show: red appears only between enter and leave.
        button.setBackgroundColors(Qt::red, Qt::transparent);
        QSignalSpy enter(&button, &Button::sEnter);
        QSignalSpy leave(&button, &Button::sLeave);

        QImage image = button.grab().toImage();
        QVERIFY(QColor(image.pixel(30, 15)) != QColor(Qt::red));
        button.setEnabled(false);
        sendEnter(&button);
        QCOMPARE(enter.count(), 1);
        image = button.grab().toImage();
        QCOMPARE(QColor(image.pixel(30, 15)), QColor(Qt::red));
        sendLeave(&button);
        QCOMPARE(leave.count(), 1);
        QVERIFY(QColor(button.grab().toImage().pixel(30, 15)) != QColor(Qt::red));
    }

    void imageButtonKeepsCheckedLook()
    {
        ImageButton button;
        QSignalSpy clicked(&button, &ImageButton::sClicked);
        // A press alone, even with the right button, counts as a click, and it leaves the checked
        // state untouched. Code using sClicked must set the checked state itself.
        QTest::mousePress(&button, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!button.isChecked());

        // The look is carried entirely by the style sheet here, so comparing the sheet strings is
        // enough to compare looks.
        const QString unchecked = button.styleSheet();
        sendEnter(&button);
        const QString hovered = button.styleSheet();
        QVERIFY(hovered != unchecked);
        sendLeave(&button);
        QCOMPARE(button.styleSheet(), unchecked);

        // Checked and hovered share one sheet. The leave event that follows must not drop a
        // checked button back to the unchecked sheet, which a handler that ignored the checked
        // state would do.
        button.setChecked(true);
        QCOMPARE(button.styleSheet(), hovered);
        sendEnter(&button);
        sendLeave(&button);
        QCOMPARE(button.styleSheet(), hovered);
    }

    // Both rows set the same four pictures. With checkable false, the later setChecked(true) has
    // no effect, so the plain row must end on the normal pair, blue and red, instead of the
    // checked pair, yellow and green.
    void iconHoverButton_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QColor>("hover");
        QTest::addColumn<QColor>("rest");
        QTest::newRow("checkable") << true << QColor(Qt::yellow) << QColor(Qt::green);
        QTest::newRow("plain") << false << QColor(Qt::blue) << QColor(Qt::red);
    }
    void iconHoverButton()
    {
        QFETCH(bool, checkable);
        QFETCH(QColor, hover);
        QFETCH(QColor, rest);
        StdIconHoverButton button;
        button.setNormalPixmap(filled(Qt::red));
        button.setHoverPixmap(filled(Qt::blue));
        button.setCheckedPixmap(filled(Qt::green));
        button.setCheckedHoverPixmap(filled(Qt::yellow));
        // Storing pictures does not yet give the button an icon. The checks below read one only
        // after hover events have made the button choose.
        QVERIFY(button.icon().isNull());
        button.setCheckable(checkable);
        button.setChecked(true);
        sendEnter(&button);
        QCOMPARE(QColor(iconColor(button)), hover);
        sendLeave(&button);
        QCOMPARE(QColor(iconColor(button)), rest);
    }

    void checkIconButtonSheet()
    {
        // The fixed block that the control puts at the front of its sheet. It must match character
        // for character, since the test both looks for it as a prefix and counts its occurrences.
        const QString base = QStringLiteral("StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
                                            "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } "
                                            "StdCheckIconButton:hover { color: #818181; } ");
        StdCheckIconButton button;
        QVERIFY(button.isCheckable());
        QVERIFY(button.styleSheet().startsWith(base));
        QVERIFY(button.styleSheet().contains(QStringLiteral("padding-left: 26px; text-align: left; font-size: 18px;")));

        // Hands in a sheet that already begins with the default block, as happens when a caller
        // reads the sheet, extends it and sets it again. The block must still occur once.
        button.setStyleSheet(base + QStringLiteral("QPushButton { margin: 1px; }"));
        QCOMPARE(button.styleSheet().count(base), 1);
        // The height drives the icon's measures: at 40 pixels the font size is 24 and the left
        // padding 32. The check changes after it may rebuild the sheet, and must not pile up
        // blocks.
        button.resize(100, 40);
        button.show();
        button.setChecked(true);
        button.setChecked(false);
        QCOMPARE(button.styleSheet().count(base), 1);
        QVERIFY(button.styleSheet().contains(QStringLiteral("padding-left: 32px; text-align: left; font-size: 24px;")));
        // The old size has to be replaced, not merely overridden by a later rule, or the sheet
        // would grow with each rebuild. The caller's own margin rule has to survive that
        // replacement.
        QVERIFY(!button.styleSheet().contains(QStringLiteral("font-size: 18px;")));
        QCOMPARE(button.styleSheet().count(QStringLiteral("padding-left")), 1);
        QVERIFY(button.styleSheet().contains(QStringLiteral("margin: 1px;")));
    }

    void redPointFollowsRightEdge()
    {
        IconRedPointButton button;
        button.setRedPointVisible(true, QRect(19, 4, 8, 8));
        QCOMPARE(button.redPoint()->geometry(), QRect(99, 4, 8, 8));
        QVERIFY(button.redPoint()->styleSheet().contains(AppColor::instance()->badge()));
        // Guards the check before it: any string contains the empty string, so a missing badge
        // colour would otherwise pass unnoticed.
        QVERIFY(!AppColor::instance()->badge().isEmpty());
        // Half of the 8-pixel side, which turns the square label into a circle.
        QVERIFY(button.redPoint()->styleSheet().contains(QStringLiteral("border-radius: 4px;")));

        // After a resize the point is placed from the right edge and the x of 19 given earlier no
        // longer counts. At width 30 it sits at 18, leaving 30 - 18 - 8 = 4 pixels on its right,
        // the same as its distance from the top.
        button.resize(30, 30);
        button.show();
        QCOMPARE(button.redPoint()->pos(), QPoint(18, 4));
        QVERIFY(button.redPoint()->isVisible());
        // Hiding ignores the rectangle passed along: the point stays at (18, 4) and does not jump
        // to (0, 0).
        button.setRedPointVisible(false, QRect(0, 0, 8, 8));
        QVERIFY(!button.redPoint()->isVisible());
        QCOMPARE(button.redPoint()->pos(), QPoint(18, 4));
    }

    void redPointButtonPictures()
    {
        IconRedPointButton button;
        button.setNormalPixmap(filled(Qt::red));
        button.setHoverPixmap(filled(Qt::blue));
        button.setPressedPixmap(filled(Qt::green));
        button.setDisabledPixmap(filled(Qt::gray));
        button.resize(30, 30);
        sendEnter(&button);
        QCOMPARE(QColor(iconColor(button)), QColor(Qt::blue));
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(QColor(iconColor(button)), QColor(Qt::green));
        // No leave event was sent, so the pointer still counts as being over the button, and
        // releasing returns to the hover picture and not to the normal one.
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(QColor(iconColor(button)), QColor(Qt::blue));

        button.setEnabled(false);
        QCOMPARE(QColor(iconColor(button)), QColor(Qt::gray));
        // The disabled picture wins over hover. Enabling afterwards gives the normal picture, so
        // an enter received while disabled is not remembered.
        sendEnter(&button);
        QCOMPARE(QColor(iconColor(button)), QColor(Qt::gray));
        button.setEnabled(true);
        QCOMPARE(QColor(iconColor(button)), QColor(Qt::red));
    }

    void menuButtonsAreExclusiveAndKeepTheirLook()
    {
        QWidget column;
        column.resize(200, 100);
        auto *home = new MenuButton(&column);
        auto *search = new MenuButton(&column);
        search->move(0, 40);
        home->setIcons(filled(Qt::gray), filled(Qt::white));
        search->setIcons(filled(Qt::gray), filled(Qt::white));
        home->setTitle(QStringLiteral("Home"));
        // isVisible() is true only when the ancestors are shown too, so the column must be on
        // screen before the tail checks.
        column.show();

        home->setChecked(true);
        const QColor white(QStringLiteral("#FFFFFF"));
        const QColor grey(QStringLiteral("#5C5C5C"));
        // The first round checks the look right after checking the entry, and the second checks
        // that an enter and leave pair has not disturbed it.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(home->isChecked());
            QVERIFY(home->tail()->isVisible());
            QCOMPARE(home->title()->styleSheet(), QStringLiteral("color: #FFFFFF;"));
            QCOMPARE(QColor(home->head()->pixmap(Qt::ReturnByValue).toImage().pixel(4, 4)), white);
            // The sheet's checked rule reaches the labels that have no colour of their own.
            QCOMPARE(textColor(home->head()), white);
            sendEnter(home);
            sendLeave(home);
        }

        // The two entries share nothing but their parent, yet checking one must uncheck the other
        // and restore its grey title, hidden tail and label colour.
        search->click();
        QVERIFY(search->isChecked());
        QVERIFY(!home->isChecked());
        QVERIFY(!home->tail()->isVisible());
        QCOMPARE(home->title()->styleSheet(), QStringLiteral("color: #5C5C5C;"));
        QCOMPARE(textColor(home->head()), grey);
        QCOMPARE(textColor(search->head()), white);
    }

    // Covers the reverse order of the test above: the icons arrive when the entry is already
    // checked, so setIcons() itself has to show the second, white picture without waiting for a
    // toggle.
    void menuButtonSetIconsOnCheckedEntry()
    {
        MenuButton button;
        button.setChecked(true);
        button.setIcons(filled(Qt::gray), filled(Qt::white));
        QCOMPARE(button.head()->geometry(), QRect(11, 8, 16, 16));
        QCOMPARE(QColor(button.head()->pixmap(Qt::ReturnByValue).toImage().pixel(4, 4)), QColor(Qt::white));
    }

    // Numbers up to 99 are shown as they are in a label 20 wide. From 100 on the text is cut to
    // "99+" and the label widens to 24. Zero still sets the text, but the sub-entry hides its
    // label.
    void menuButtonNumber_data()
    {
        QTest::addColumn<unsigned>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("subShown");
        QTest::newRow("0") << 0u << QStringLiteral("0") << 20 << false;
        QTest::newRow("5") << 5u << QStringLiteral("5") << 20 << true;
        QTest::newRow("99") << 99u << QStringLiteral("99") << 20 << true;
        QTest::newRow("100") << 100u << QStringLiteral("99+") << 24 << true;
        QTest::newRow("150") << 150u << QStringLiteral("99+") << 24 << true;
    }
    void menuButtonNumber()
    {
        QFETCH(unsigned, number);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, subShown);
        QWidget parent;
        auto *entry = new MenuButton(&parent);
        auto *sub = new MenuSubButton(&parent);
        entry->setNumberGeometry(QRect(139, 10, 24, 13));
        parent.show();
        for (MenuButtonBase *button : { static_cast<MenuButtonBase *>(entry), static_cast<MenuButtonBase *>(sub) }) {
            if (button == entry)
                entry->setNumber(number);
            else
                sub->setNumber(number);
            QCOMPARE(button->number()->text(), text);
            QCOMPARE(button->number()->width(), width);
        }
        // Only the width follows the text; the corner given to setNumberGeometry() stays, although
        // its width of 24 is replaced by 20 for short numbers.
        QCOMPARE(entry->number()->geometry().topLeft(), QPoint(139, 10));
        // The main entry keeps its number hidden for each value in the table, while the sub-entry
        // shows it from 1 upwards.
        QVERIFY(!entry->number()->isVisible());
        QCOMPARE(sub->number()->isVisible(), subShown);
    }

    // The value is the pointer's share of the 200-pixel width: 50 * 1000 / 200 = 250 and 199 *
    // 1000 / 200 = 995. Positions outside are held to the ends, so -20 gives 0 and 260 gives 1000.
    // A maximum of 0 gives 0 everywhere.
    void sliderValueUnderPointer_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::newRow("50") << 1000 << 50 << 250;
        QTest::newRow("199") << 1000 << 199 << 995;
        QTest::newRow("left of it") << 1000 << -20 << 0;
        QTest::newRow("right of it") << 1000 << 260 << 1000;
        QTest::newRow("maximum 0") << 0 << 150 << 0;
        QTest::newRow("maximum 0, outside") << 0 << 400 << 0;
    }
    void sliderValueUnderPointer()
    {
        QFETCH(int, maximum);
        QFETCH(int, x);
        QFETCH(int, value);
        LSlider slider(Qt::Horizontal);
        slider.resize(200, 20);
        slider.setMaximum(maximum);
        QSignalSpy released(&slider, &LSlider::clickvValueChanged);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x, 10));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.last().at(0).toInt(), value);
        // The release only reports the value under the pointer and does not move the slider.
        // Whoever receives the signal has to apply it.
        QCOMPARE(slider.value(), 0);
    }

    void focusLineEditSignals()
    {
        FocusFixture<FocusLineEdit> fixture;
        QVERIFY(fixture.activate());
        FocusLineEdit *edit = fixture.edit;
        QLineEdit *other = fixture.other;
        QSignalSpy focus(edit, &FocusLineEdit::sFocus);
        QSignalSpy unfocus(edit, &FocusLineEdit::sUnfocus);
        QSignalSpy clicked(edit, &FocusLineEdit::clicked);
        edit->setFocus();
        other->setFocus();
        QCOMPARE(focus.count(), 1);
        QCOMPARE(unfocus.count(), 1);
        edit->setText(QStringLiteral("a link"));
        // Press and release lie 38 pixels apart, so this is a drag that selects text. It must
        // still count as exactly one click.
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseMove(edit, QPoint(40, 5));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(40, 5));
        QCOMPARE(clicked.count(), 1);
    }

    void labelSignals()
    {
        StdLabel label;
        QSignalSpy entered(&label, &StdLabel::sEnter);
        QSignalSpy clicked(&label, &StdLabel::sClicked);
        for (int i = 0; i < 2; ++i) {
            sendEnter(&label);
            sendLeave(&label);
        }
        // One signal serves both directions, with true on enter and false on leave. Two rounds
        // give four emissions, and the even indexes are the enters.
        QCOMPARE(entered.count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(entered.at(i).at(0).toBool(), i % 2 == 0);
        // A click is reported on release, not on press, and for the right button as well as the
        // left.
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 2);
    }

    void lineEditKeys()
    {
        FocusFixture<StdLineedit> fixture;
        QVERIFY(fixture.activate());
        StdLineedit *edit = fixture.edit;
        QSignalSpy enter(edit, &StdLineedit::sEnter);
        QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
        QSignalSpy focusIn(edit, &StdLineedit::sStdLineeditFocusIn);
        QSignalSpy focusOut(edit, &StdLineedit::sStdLineeditFocusOut);
        edit->setFocus();
        QCOMPARE(focusIn.count(), 1);
        // Both the main Return key and the keypad Enter arrive as sEnter, and QLineEdit's own
        // returnPressed stays silent. Code connected to returnPressed on this class would not be
        // called for them.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(enter.count(), 2);
        QCOMPARE(returnPressed.count(), 0);
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), QStringLiteral("a"));
        // Escape gives up the focus, which in turn raises the focus-out signal. Ordinary keys such
        // as the one above still reach the edit.
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(focusOut.count(), 1);
        QVERIFY(!edit->hasFocus());
    }

    void stdWidgetSignalsAndStyledBackground()
    {
        StdWidget widget;
        widget.resize(40, 40);
        // A custom QWidget subclass does not automatically draw a style sheet's background, so a
        // red middle pixel shows that StdWidget takes care of it.
        widget.setStyleSheet(QStringLiteral("background: red;"));
        QCOMPARE(QColor(widget.grab().toImage().pixel(20, 20)), QColor(Qt::red));

        QSignalSpy clicked(&widget, &StdWidget::sClicked);
        QSignalSpy entered(&widget, &StdWidget::sEnter);
        QSignalSpy left(&widget, &StdWidget::sLeave);
        QSignalSpy focusOut(&widget, &StdWidget::sFocusOut);
        QTest::mouseClick(&widget, Qt::RightButton);
        // Neither a matching press nor a position inside the widget is needed: this release lands
        // at (200, 200) on a 40 x 40 widget and still makes the second click.
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(clicked.count(), 2);
        sendEnter(&widget);
        sendLeave(&widget);
        sendFocusOut(&widget);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(focusOut.count(), 1);
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The moc include has
// to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
