// The frameless dialog base on the offscreen screen (800 × 600, a composing platform): sizing to the content,
// dragging with its screen clamps, edge resizing, the keys it swallows and the mask layer; the card shadow
// effect and the focus button.

#include "patience.h"
#include "widgets/basedialog.h"
#include "widgets/customshadoweffect.h"
#include "widgets/focusbutton.h"

#include "app/productconfig.h"
#include "testhome.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Delivers a mouse event straight to the window, so no hit testing takes place and the effect can
// be checked on the next line. Positions are global and are mapped with the window's place at that
// moment, which matters while a drag is moving it. A move names no changed button but still
// reports the held ones; pass Qt::NoButton as the last argument for plain hovering.
void sendMouse(QWidget *window, QEvent::Type type, const QPoint &global,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, window->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// A shown dialog with a 300 × 200 content frame and a hidden caption, at (100, 100).
std::unique_ptr<BaseDialog> shownDialog(bool shadow = true)
{
    auto dialog = std::make_unique<BaseDialog>(nullptr, shadow);
    dialog->setCaptionVisible(false);
    dialog->contentFrame()->resize(300, 200);
    // Takes the size from the frame and the caption, so both are set before it. With the shadow
    // the window becomes 340 × 240.
    dialog->adjustToContent();
    dialog->move(100, 100);
    dialog->show();
    // Callers check for null, since an unexposed window would make the later geometry checks
    // meaningless.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

} // namespace

// The tests share m_home and the product configuration loaded in initTestCase(); the dialogs are
// built anew inside the tests that use them, so no drag or resize carries over.
class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt runs this slot first and skips the other tests if it fails, so none of them starts
        // without a usable home and configuration.
        QVERIFY(m_home.isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
    }

    void adjustToContent_data()
    {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QSize>("expected");
        // The shadow margin is 20 px a side: 300 + 40 = 340 and 200 + 40 = 240. A visible caption
        // adds 30 to the height, giving 270, and without a shadow the window is exactly the
        // content.
        QTest::newRow("hidden caption") << true << false << QSize(340, 240);
        QTest::newRow("caption shown") << true << true << QSize(340, 270);
        QTest::newRow("no shadow") << false << false << QSize(300, 200);
    }

    void adjustToContent()
    {
        QFETCH(bool, shadow);
        QFETCH(bool, caption);
        QFETCH(QSize, expected);
        BaseDialog dialog(nullptr, shadow);
        dialog.setCaptionVisible(caption);
        dialog.contentFrame()->resize(300, 200);
        dialog.adjustToContent();
        QCOMPARE(dialog.size(), expected);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Checked again after showing, because the layout runs then and could stretch or squeeze
        // the frame.
        QCOMPARE(dialog.contentFrame()->size(), QSize(300, 200));
        const QRect content = dialog.contentGeometry();
        // contentGeometry() is in global coordinates, so it starts at the window's position plus
        // one margin, which is 0 without a shadow.
        QCOMPARE(content.topLeft(), dialog.pos() + QPoint(dialog.shadowMargin(), dialog.shadowMargin()));
        QCOMPARE(content.size(), QSize(300, 200));
    }

    void centresOnParent()
    {
        QWidget parent;
        parent.setGeometry(50, 60, 700, 500);
        BaseDialog dialog(&parent);
        dialog.setCaptionVisible(false);
        dialog.contentFrame()->resize(300, 200);
        dialog.adjustToContent();
        // No explicit centring came before this, so adjustToContent() has done it. The parent's
        // centre is (399, 309) and the 800 × 600 screen's is (399, 299), so only the height tells
        // the two cases apart.
        QCOMPARE(dialog.geometry().center(), parent.geometry().center());
        dialog.centerOnParent(true);
        QCOMPARE(dialog.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    }

    // Dragging from (50, 10) inside the window; the cursor goes where the window's top-left would land plus that.
    void dragIsClampedAndFollowsBack_data()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("landed");
        QTest::addColumn<QPoint>("back");
        // A top of -60 is pulled to -40. Moving the cursor 10 px back then puts the window at -30:
        // the drag goes on from the clamped place and does not first have to make up the 20 px of
        // overshoot.
        QTest::newRow("above the top") << QPoint(100, -60) << QPoint(100, -40) << QPoint(0, 10);
        // -45 is above the -40 used for a clamped window yet stays as it is, so the limit that
        // triggers the clamp is further out than the place the window is put back to.
        QTest::newRow("just below the top limit") << QPoint(100, -45) << QPoint(100, -45) << QPoint(0, 10);
        // A window dragged too far right keeps 50 px on the screen, so its left edge stops at 750;
        // the bottom row does the same with the available height.
        QTest::newRow("past the right") << QPoint(900, 100) << QPoint(800 - 50, 100) << QPoint(-10, 0);
        QTest::newRow("past the bottom") << QPoint(100, 700) << QPoint(100, available.bottom() - 50) << QPoint(0, -10);
        // There is no clamp on the left: at -250 a window 340 px wide still shows 90 px.
        QTest::newRow("left is free") << QPoint(-250, 100) << QPoint(-250, 100) << QPoint(10, 0);
    }

    void dragIsClampedAndFollowsBack()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, landed);
        QFETCH(QPoint, back);
        auto dialog = shownDialog();
        QVERIFY(dialog);
        dialog->setDraggable(true);
        // Ten pixels down lies in the drag band. Adding the same grip to each target makes the
        // wanted value the window's top-left corner.
        const QPoint grip(50, 10);
        sendMouse(dialog.get(), QEvent::MouseButtonPress, dialog->pos() + grip);
        sendMouse(dialog.get(), QEvent::MouseMove, wanted + grip);
        QCOMPARE(dialog->pos(), landed);
        sendMouse(dialog.get(), QEvent::MouseMove, wanted + grip + back);
        QCOMPARE(dialog->pos(), landed + back);
        sendMouse(dialog.get(), QEvent::MouseButtonRelease, wanted + grip + back);
        // After the release a move without buttons must leave the window alone, which shows that
        // the drag state was cleared.
        sendMouse(dialog.get(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
        QCOMPARE(dialog->pos(), landed + back);
    }

    void dragOnlyFromTheTopBand()
    {
        auto dialog = shownDialog();
        QVERIFY(dialog);
        dialog->setDraggable(true);
        const QPoint start = dialog->pos();
        // The band covers rows 0 to 49, so row 50 is the first one that must not start a drag.
        sendMouse(dialog.get(), QEvent::MouseButtonPress, start + QPoint(100, 50)); // band: caption 30 + margin 20
        sendMouse(dialog.get(), QEvent::MouseMove, start + QPoint(150, 100));
        QCOMPARE(dialog->pos(), start);
    }

    void leftEdgeStopsAtMinimumWidth()
    {
        auto dialog = shownDialog();
        QVERIFY(dialog);
        // The limit is set on the frame, and the window's own minimum follows from it: 200 plus
        // two margins of 20 makes the 240 expected below.
        dialog->contentFrame()->setMinimumWidth(200);
        dialog->setResizable(true);
        const QRect before = dialog->geometry();
        // Five pixels in is on the left edge, and row 120 of 240 is far from both corners, so only
        // the width may change.
        const QPoint press = before.topLeft() + QPoint(5, 120);
        sendMouse(dialog.get(), QEvent::MouseButtonPress, press);
        sendMouse(dialog.get(), QEvent::MouseMove, press + QPoint(40, 0));
        QCOMPARE(dialog->geometry(), before.adjusted(40, 0, 0, 0));
        // Following the cursor for 500 px would make the width negative. The left edge stops
        // instead, and the right edge must not be pushed along.
        sendMouse(dialog.get(), QEvent::MouseMove, press + QPoint(500, 0));
        QCOMPARE(dialog->width(), 200 + 40);
        QCOMPARE(dialog->geometry().right(), before.right());
    }

    void cornerPressInsideDragBandResizes()
    {
        auto dialog = shownDialog();
        QVERIFY(dialog);
        dialog->setDraggable(true);
        dialog->setResizable(true);
        // Stretches the drag band over the whole 240 px height, so the corner press fits both
        // dragging and resizing, and resizing has to win.
        dialog->setCaptionHeight(500);
        const QRect before = dialog->geometry();
        const QPoint press = before.bottomRight() - QPoint(10, 10);
        sendMouse(dialog.get(), QEvent::MouseButtonPress, press);
        sendMouse(dialog.get(), QEvent::MouseMove, press + QPoint(30, 20));
        // The top-left corner stays fixed and the size follows the cursor: 340 × 240 becomes 370 ×
        // 260.
        QCOMPARE(dialog->geometry(), QRect(before.topLeft(), before.size() + QSize(30, 20)));
        QCOMPARE(dialog->cursor().shape(), Qt::SizeFDiagCursor);
    }

    void shadowlessDialogNeitherDragsNorResizes()
    {
        auto dialog = shownDialog(false);
        QVERIFY(dialog);
        dialog->setDraggable(true);
        dialog->setResizable(true);
        dialog->setMaximizable(true);
        const QRect before = dialog->geometry();
        // One press is in the top band and the other at the bottom-right corner, the places that
        // would drag and resize a dialog with a shadow.
        for (const QPoint &press : { before.topLeft() + QPoint(50, 5), before.bottomRight() - QPoint(5, 5) }) {
            sendMouse(dialog.get(), QEvent::MouseButtonPress, press);
            sendMouse(dialog.get(), QEvent::MouseMove, press + QPoint(-30, 40));
            sendMouse(dialog.get(), QEvent::MouseButtonRelease, press + QPoint(-30, 40));
            QCOMPARE(dialog->geometry(), before);
        }
        // Maximising by double click is off as well, although setMaximizable(true) was called.
        sendMouse(dialog.get(), QEvent::MouseButtonDblClick, before.topLeft() + QPoint(50, 5));
        QVERIFY(!dialog->isMaximized());
    }

    // Caption height 10: the band is 30 px on a normal window and 10 px on a maximised one.
    void doubleClickBandMaximises()
    {
        auto dialog = shownDialog();
        QVERIFY(dialog);
        dialog->setMaximizable(true);
        dialog->setCaptionHeight(10);
        QSignalSpy states(dialog.get(), &BaseDialog::windowShowState);
        const QPoint normalTop = dialog->pos();
        // Row 25 is inside the 30 px band here but outside the 10 px band once maximised, so the
        // same spot must maximise now and do nothing later.
        sendMouse(dialog.get(), QEvent::MouseButtonDblClick, normalTop + QPoint(50, 25));
        QVERIFY(dialog->isMaximized());
        // The state changes at once but the new geometry may arrive with later events, so it is
        // polled.
        QTRY_COMPARE(dialog->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.last().first().toBool(), true);

        sendMouse(dialog.get(), QEvent::MouseButtonDblClick, dialog->pos() + QPoint(50, 25));
        QVERIFY(dialog->isMaximized());
        sendMouse(dialog.get(), QEvent::MouseButtonDblClick, dialog->pos() + QPoint(50, 5));
        QVERIFY(!dialog->isMaximized());
        QTRY_COMPARE(dialog->geometry(), QRect(normalTop, QSize(340, 240)));
        // Still only one signal per real change: the ignored double click in between added none.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.last().first().toBool(), false);
    }

    // A graphics effect renders the whole window offscreen, which native children such as web views do not survive.
    void borderRadiusShadowSkipsNativeChildren()
    {
        BaseDialog plain;
        plain.setCaptionVisible(false);
        plain.setBorderRadius(8);
        QVERIFY(qobject_cast<CustomShadowEffect *>(plain.graphicsEffect()));
        QVERIFY(plain.styleSheet().startsWith(QStringLiteral("QWidget#mainCentralWidget")));

        BaseDialog hosting;
        auto *native = new QWidget(hosting.contentFrame());
        // A plain widget with this attribute stands in for a web view, so the test needs no web
        // engine.
        native->setAttribute(Qt::WA_NativeWindow);
        hosting.setBorderRadius(8);
        // The native child was there before the radius was set, so the effect must not be
        // installed at all.
        QVERIFY(!hosting.graphicsEffect());

        // A page with a web view built after the shadow was set, as the browse tabs are.
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        auto *layout = new QVBoxLayout(plain.contentFrame());
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        auto *view = new QWidget;
        view->setMinimumSize(400, 300);
        view->setAttribute(Qt::WA_NativeWindow);
        pageLayout->addWidget(view);
        // The page arrives with the native view already inside it, so the dialog has to find a
        // native widget deeper than its direct children and drop the effect it already has.
        layout->addWidget(page);
        QTRY_VERIFY(!plain.graphicsEffect());
    }

    void dialogKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keysEnabled");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << false << true;
        QTest::newRow("escape with dialog keys") << int(Qt::Key_Escape) << true << false;
    }

    // The caption's close button is an auto-default button, so a Return that reached QDialog would close.
    void dialogKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, keysEnabled);
        QFETCH(bool, staysOpen);
        BaseDialog dialog;
        dialog.setDialogKeysEnabled(keysEnabled);
        dialog.contentFrame()->resize(200, 100);
        dialog.adjustToContent();
        // open() shows the dialog modally without blocking, so the key can be sent from here;
        // exec() would not return.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.isVisible(), staysOpen);
        // The result only has a meaning once the dialog has closed, and Escape must count as a
        // rejection.
        if (!staysOpen)
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void maskLayerIsOneWidget()
    {
        auto dialog = shownDialog();
        QVERIFY(dialog);
        dialog->showMaskLayer(true, false);
        // The second flag picks a fully transparent layer instead of the half-dark one. Calling
        // twice must restyle the existing layer, not stack another on top.
        dialog->showMaskLayer(true, true);
        const auto masks = dialog->findChildren<QWidget *>(QStringLiteral("baseMaskLayer"));
        QCOMPARE(masks.size(), 1);
        QWidget *mask = masks.first();
        QVERIFY(mask->isVisible());
        // The layer covers the content and leaves the 20 px shadow margin free on each side.
        QCOMPARE(mask->geometry(), QRect(20, 20, dialog->width() - 40, dialog->height() - 40));
        QVERIFY(mask->styleSheet().contains(QStringLiteral("rgba(16, 20, 23, 0);")));
        dialog->showMaskLayer(true, false);
        QVERIFY(mask->styleSheet().contains(QStringLiteral("rgba(16, 20, 23, 0.5);")));
        const QImage shot = dialog->grab().toImage();
        const QColor masked = shot.pixelColor(170, 120); // the white frame under the half-dark layer
        // Half of white plus half of the mask colour gives (255 + 16) / 2 = 135.5 for red and (255
        // + 23) / 2 = 139 for blue; the tolerance of 3 absorbs rounding.
        QVERIFY2(qAbs(masked.red() - 135) <= 3 && qAbs(masked.blue() - 139) <= 3, qPrintable(masked.name()));
        dialog->showMaskLayer(false, false);
        QVERIFY(!mask->isVisible());
        // Switching the layer off only hides it, so the same widget is there for the next call.
        QCOMPARE(dialog->findChildren<QWidget *>(QStringLiteral("baseMaskLayer")).size(), 1);
    }

    void cardShadowBounds()
    {
        QWidget card;
        card.resize(100, 60);
        applyCardShadow(&card);
        auto *effect = qobject_cast<CustomShadowEffect *>(card.graphicsEffect());
        QVERIFY(effect);
        // The default shadow needs 26 px on each side, so 100 × 60 grows by 52 both ways. With
        // distance 0 and blur 3 below, the margin shrinks to 3 and the growth to 6.
        QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 100, 60)), QRectF(-26, -26, 152, 112));
        effect->setDistance(0);
        effect->setBlurRadius(3);
        QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 100, 60)), QRectF(-3, -3, 106, 66));
    }

    void cardShadowDrawsAroundTheWidget()
    {
        QWidget page;
        page.resize(200, 160);
        page.setStyleSheet(QStringLiteral("background: white;"));
        page.setAutoFillBackground(true);
        auto *card = new QFrame(&page);
        card->setGeometry(50, 50, 100, 60);
        card->setStyleSheet(QStringLiteral("background: #2060C0;"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage plain = page.grab().toImage();
        auto *effect = new CustomShadowEffect(card);
        effect->setBlurRadius(0);
        effect->setDistance(0);
        card->setGraphicsEffect(effect);
        // With no blur and no distance the effect must leave the picture pixel for pixel the same,
        // which also shows that it draws the card itself properly.
        QCOMPARE(page.grab().toImage(), plain);

        effect->setColor(QColor(0, 0, 0, 200));
        effect->setBlurRadius(6);
        effect->setDistance(4);
        const QImage shadowed = page.grab().toImage();
        // The card fills rows 50 to 109, so row 112 is page background that only a shadow can
        // darken.
        QVERIFY(shadowed.pixelColor(100, 112).lightness() < 250); // just under the card
        QCOMPARE(shadowed.pixelColor(100, 80), plain.pixelColor(100, 80)); // the card itself
        QCOMPARE(shadowed.pixelColor(5, 5), plain.pixelColor(5, 5)); // far away
        QCOMPARE(page.grab().toImage(), shadowed); // drawn again from the kept shadow
    }

    void focusButtonSignals()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new FocusButton(&window);
        auto *edit = new QLineEdit(&window);
        auto *kept = new QFrame(&window);
        // The button is expected to hold on to its focus while the cursor is over the frame with
        // this object name.
        kept->setObjectName(QStringLiteral("mid_user_wd"));
        kept->setMinimumSize(120, 60);
        auto *keptChild = new QLineEdit(kept);
        layout->addWidget(button);
        layout->addWidget(edit);
        layout->addWidget(kept);
        window.move(40, 40);
        window.show();
        // Focus events reach widgets only in an active window, so being exposed is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Puts the focus elsewhere before the spies exist, so the button really gains it below and
        // the counts start at zero.
        edit->setFocus();
        QSignalSpy focus(button, &FocusButton::sFocus);
        QSignalSpy unfocus(button, &FocusButton::sUnfocus);

        button->setFocus();
        QCOMPARE(focus.size(), 1);

        // The cursor goes first, because what lies under it when the focus moves decides whether
        // the button lets go.
        QCursor::setPos(keptChild->mapToGlobal(QPoint(5, 5)));
        QCOMPARE(QApplication::widgetAt(QCursor::pos()), keptChild);
        keptChild->setFocus();
        QVERIFY(button->hasFocus());
        QCOMPARE(unfocus.size(), 0);
        // Keeping the focus is silent: neither an unfocus nor a second focus signal is sent.
        QCOMPARE(focus.size(), 1);

        // The same step over an ordinary field lets the focus go and reports it once.
        QCursor::setPos(edit->mapToGlobal(QPoint(5, 5)));
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QCOMPARE(unfocus.size(), 1);
    }

private:
    TestHome m_home;
};

QTEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
