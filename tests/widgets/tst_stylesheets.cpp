/*
 * Checks the functions that write a style sheet onto a widget, by comparing the widget's whole
 * sheet with the expected text. Colours and sizes go in as arguments and must come out in the
 * right rules. Most cases are rows of one data table, each pairing a call wrapped in a Builder
 * with its sheet. The scroll bar has tests of its own, which share one expected text and also
 * cover the size Qt derives from it and the replacing of an earlier sheet. Since text is compared
 * exactly, even a changed space or rule order in a builder fails here.
 */
#include "widgets/stylesheetbuilders.h"

#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {

using Builder = std::function<void(QWidget *)>;

} // namespace

// Lets a Builder travel through the QVariant behind addColumn and QFETCH. The macro specialises a
// Qt template and has to stand at file scope, which is why the unnamed namespace is closed before
// it and opened again after it.
Q_DECLARE_METATYPE(Builder)

namespace {

// The play-queue panel's scroll bar: white track, light grey handle.
const QString kScrollBarSheet = QStringLiteral(
    "QScrollBar:horizontal{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;height:10px;}"
    "QScrollBar::handle:horizontal{background:rgb(217, 217, 217);min-width:20px;border-radius: 0px;}"
    "QScrollBar::handle:horizontal:hover{background:rgb(217, 217, 217);}"
    "QScrollBar::handle:horizontal:pressed{background:rgb(217, 217, 217);}"
    "QScrollBar::add-page:horizontal{background:#fff;}"
    "QScrollBar::sub-page:horizontal{background:#fff;}"
    "QScrollBar::add-line:horizontal{background:none;}"
    "QScrollBar::sub-line:horizontal{background:none;}"
    "QScrollBar:vertical{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;width:10px;}"
    "QScrollBar::handle:vertical{background:rgb(217, 217, 217);min-height:20px;border-radius: 0px;}"
    "QScrollBar::handle:vertical:hover{background:rgb(217, 217, 217);}"
    "QScrollBar::handle:vertical:pressed{background:rgb(217, 217, 217);}"
    "QScrollBar::add-page:vertical{background:#fff;border-radius: 0px;}"
    "QScrollBar::sub-page:vertical{background:#fff;border-radius: 0px;}"
    "QScrollBar::add-line:vertical{background:none;}"
    "QScrollBar::sub-line:vertical{background:none;}");

// Left open on purpose: it ends in a comma, and the user appends the colour stops and the closing
// bracket.
const QString kGradient = QStringLiteral("qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,");

// Expected sheet for radio buttons and check boxes, which differ only in the class name put before
// each rule. The sizes 14 and 4 and the two colours are fixed here and must match the arguments in
// the table rows below.
QString indicatorSheet(const QString &widgetClass)
{
    // The stops draw the mark from the centre outwards. Unchecked is white up to 0.6 and then
    // turns into a grey ring. Checked has a blue dot up to 0.3, white from 0.4 to 0.6 and a blue
    // ring from 0.7.
    return widgetClass + QStringLiteral("::indicator{border-radius:4px;width:14px;height:14px;}") + widgetClass
        + QStringLiteral("::indicator::unchecked{background:") + kGradient
        + QStringLiteral("stop:0.6 #FFFFFF,stop:0.7 #aaa);}") + widgetClass
        + QStringLiteral("::indicator::checked{background:") + kGradient
        + QStringLiteral("stop:0 #00f,stop:0.3 #00f,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 #00f);}");
}

} // namespace

class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void scrollBarOfThePlayQueue()
    {
        QScrollBar bar(Qt::Vertical);
        // The first colour is the track, the next three the handle at rest, hovered and pressed.
        // The 20 appears as the handle's least length, the 10 as the bar's thickness, each in both
        // the horizontal and the vertical rules.
        applyScrollBarStyle(&bar, QStringLiteral("#fff"), QStringLiteral("rgb(217, 217, 217)"),
                            QStringLiteral("rgb(217, 217, 217)"), QStringLiteral("rgb(217, 217, 217)"), 20, 0, 10);
        QCOMPARE(bar.styleSheet(), kScrollBarSheet);
        bar.resize(10, 200);
        // The bar is never shown, so the sheet has to be applied by hand before the size hint can
        // reflect it.
        bar.ensurePolished();
        // Goes beyond the text comparison: a width of 10 here means that Qt parsed the sheet and
        // used it.
        QCOMPARE(bar.sizeHint().width(), 10);
    }

    // Each row holds a call and the full sheet it must leave behind. Several rows pass short
    // markers instead of real colours, which is enough because only the text is compared.
    void builders_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("expected");

        // The groove's radius is half the thickness, 6 / 2 = 3. The negative margins let the
        // handle stand out 2 pixels on each side, 6 + 2 + 2 = 10, which equals its width; the
        // radius is half of that, 5. The vertical handle is one pixel longer, 11, with the same
        // radius.
        QTest::newRow("slider, thickness 6")
            << Builder([](QWidget *w) { applySliderStyle(w, QStringLiteral("#ddd"), QStringLiteral("#08f"),
                                                         QStringLiteral("#0af"), 6); })
            << QStringLiteral(
                   "QSlider::groove:horizontal{height:6px;border-radius:3px;background:#ddd;}"
                   "QSlider::add-page:horizontal{height:6px;border-radius:3px;background:#ddd;}"
                   "QSlider::sub-page:horizontal{height:6px;border-radius:3px;background:#08f;}"
                   "QSlider::handle:horizontal{width:10px;margin-top:-2px;margin-bottom:-2px;border-radius:5px;"
                   "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                   "stop:0.6 #FFFFFF,stop:0.8 #0af);}"
                   "QSlider::groove:vertical{width:6px;border-radius:3px;background:#ddd;}"
                   "QSlider::add-page:vertical{width:6px;border-radius:3px;background:#ddd;}"
                   "QSlider::sub-page:vertical{width:6px;border-radius:3px;background:#08f;}"
                   "QSlider::handle:vertical{height:11px;margin-left:-2px;margin-right:-2px;border-radius:5px;"
                   "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                   "stop:0.6 #FFFFFF,stop:0.8 #0af);}");
        // Thickness 8: the vertical handle is longer by one, its radius and margins stay those of the horizontal.
        QTest::newRow("slider, thickness 8 keeps the handle's radius")
            << Builder([](QWidget *w) { applySliderStyle(w, QStringLiteral("a"), QStringLiteral("b"),
                                                         QStringLiteral("c"), 8); })
            << QStringLiteral(
                   "QSlider::groove:horizontal{height:8px;border-radius:4px;background:a;}"
                   "QSlider::add-page:horizontal{height:8px;border-radius:4px;background:a;}"
                   "QSlider::sub-page:horizontal{height:8px;border-radius:4px;background:b;}"
                   "QSlider::handle:horizontal{width:13px;margin-top:-3px;margin-bottom:-3px;border-radius:6px;"
                   "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                   "stop:0.6 #FFFFFF,stop:0.8 c);}"
                   "QSlider::groove:vertical{width:8px;border-radius:4px;background:a;}"
                   "QSlider::add-page:vertical{width:8px;border-radius:4px;background:a;}"
                   "QSlider::sub-page:vertical{width:8px;border-radius:4px;background:b;}"
                   "QSlider::handle:vertical{height:14px;margin-left:-3px;margin-right:-3px;border-radius:6px;"
                   "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                   "stop:0.6 #FFFFFF,stop:0.8 c);}");
        // The arguments come in pairs for the plain, hovered and pressed states, background before
        // text, while the sheet writes the text colour first. All six markers differ, so a swapped
        // pair would show.
        QTest::newRow("push button")
            << Builder([](QWidget *w) {
                   applyPushButtonStyle(w, QStringLiteral("nb"), QStringLiteral("nt"), QStringLiteral("hb"),
                                        QStringLiteral("ht"), QStringLiteral("pb"), QStringLiteral("pt"));
               })
            << QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:nt;background:nb;}"
                              "QPushButton:hover{color:ht;background:hb;}"
                              "QPushButton:pressed{color:pt;background:pb;}");
        // Focus changes only the border's colour; its width stays 2 pixels, so the field keeps its
        // measure when it is entered.
        QTest::newRow("line edit")
            << Builder([](QWidget *w) { applyLineEditStyle(w, QStringLiteral("#ccc"), QStringLiteral("#08f")); })
            << QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid #ccc;}"
                              "QLineEdit:focus{border:2px solid #08f;}");
        // The first colour serves both as background and as border, the second fills the chunk.
        // The 4 is expected as the greatest height as well as in both radii.
        QTest::newRow("progress bar")
            << Builder([](QWidget *w) { applyProgressBarStyle(w, QStringLiteral("#eee"), QStringLiteral("#08f"), 4); })
            << QStringLiteral("QProgressBar{font:9pt;max-height:4px;background:#eee;border-radius:4px;"
                              "text-align:center;border:1px solid #eee;}"
                              "QProgressBar:chunk{border-radius:4px;background-color:#08f;}");
        // The first colour is the unchecked ring and the second the checked mark; 14 is the side
        // of the indicator and 4 its corner radius.
        QTest::newRow("radio button")
            << Builder([](QWidget *w) { applyRadioButtonStyle(w, QStringLiteral("#aaa"), QStringLiteral("#00f"), 14, 4); })
            << indicatorSheet(QStringLiteral("QRadioButton"));
        // Same arguments as the radio button row, so the two sheets may differ only in their
        // selector.
        QTest::newRow("check box")
            << Builder([](QWidget *w) { applyCheckBoxStyle(w, QStringLiteral("#aaa"), QStringLiteral("#00f"), 14, 4); })
            << indicatorSheet(QStringLiteral("QCheckBox"));
    }

    void builders()
    {
        QFETCH(Builder, builder);
        QFETCH(QString, expected);
        QWidget widget;
        // The widget starts with a sheet of its own, so a builder that appended to it instead of
        // replacing it would fail the comparison.
        widget.setStyleSheet(QStringLiteral("QWidget{background:red;}"));
        // A plain QWidget serves for every row: the sheet is stored as text even when its
        // selectors name another class.
        builder(&widget);
        QCOMPARE(widget.styleSheet(), expected);
    }

    void secondBuilderReplacesTheFirst()
    {
        QScrollBar bar;
        // Every value differs from those of the second call, so anything left over from this one
        // would break the equality below.
        applyScrollBarStyle(&bar, QStringLiteral("#000"), QStringLiteral("#111"), QStringLiteral("#222"),
                            QStringLiteral("#333"), 5, 6, 7);
        applyScrollBarStyle(&bar, QStringLiteral("#fff"), QStringLiteral("rgb(217, 217, 217)"),
                            QStringLiteral("rgb(217, 217, 217)"), QStringLiteral("rgb(217, 217, 217)"), 20, 0, 10);
        QCOMPARE(bar.styleSheet(), kScrollBarSheet);
        // A builder for another kind of widget also replaces the whole sheet, so styles set on the
        // same widget do not add up; the last call wins.
        applyLineEditStyle(&bar, QStringLiteral("#ccc"), QStringLiteral("#08f"));
        QVERIFY(!bar.styleSheet().contains(QStringLiteral("QScrollBar")));
    }
};

// QTEST_MAIN supplies main() with an application object, which the widgets need. The class with
// Q_OBJECT is declared in a .cpp, so its generated .moc has to be included below it.
QTEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"
