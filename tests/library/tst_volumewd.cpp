// The volume pop-up: what the slider, a click on it, the wheel and the speaker send to the bar, what the label shows,
// and when it closes.

#include "library/volumewd.h"

#include "patience.h"
#include "playertestkit.h"

#include "app/productconfig.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Sends one wheel event straight to the widget, handled before the call returns. The delta goes in
// as the vertical angle; 120 is one notch of a usual mouse wheel, and a negative value turns
// towards the user.
void turnWheel(QWidget *widget, int delta)
{
    const QPointF inside(5, 5);
    QWheelEvent event(inside, widget->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestVolumeWd : public QObject
{
    Q_OBJECT

private slots:
    void sliderSendsItsValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("top") << 100;
        QTest::newRow("98 stays 98") << 98;
        QTest::newRow("bottom") << 0;
    }

    void sliderSendsItsValue()
    {
        QFETCH(int, value);
        VolumeWd popup;
        QSignalSpy sent(&popup, &VolumeWd::changeCurrentVolume);
        popup.findChild<QSlider *>()->setValue(value);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toInt(), value);
        QCOMPARE(popup.findChild<QLabel *>()->text(), QStringLiteral("%1%").arg(value));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("sends");
        QTest::newRow("up by 5") << 50 << 120 << 55 << true;
        QTest::newRow("down by 5") << 50 << -120 << 45 << true;
        // One notch is worth 5, but the result stays between 0 and 100: 96 + 5 would be 101 and
        // becomes 100, and 3 - 5 in the row below becomes 0.
        QTest::newRow("96 up is 100") << 96 << 120 << 100 << true;
        QTest::newRow("3 down is 0") << 3 << -120 << 0 << true;
        // A volume that does not change is not sent again, while the slider and the label are
        // still checked.
        QTest::newRow("0 down sends nothing") << 0 << -120 << 0 << false;
        QTest::newRow("no vertical turn") << 40 << 0 << 40 << false;
    }

    void wheel()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QFETCH(bool, sends);
        VolumeWd popup;
        // The starting volume is set before the spy exists, so the count covers the wheel alone.
        popup.onNotifyHistoryVolume(start);
        QSignalSpy sent(&popup, &VolumeWd::changeCurrentVolume);
        turnWheel(&popup, delta);
        QCOMPARE(popup.findChild<QSlider *>()->value(), expected);
        QCOMPARE(popup.findChild<QLabel *>()->text(), QStringLiteral("%1%").arg(expected));
        QCOMPARE(sent.count(), sends ? 1 : 0);
        if (sends)
            QCOMPARE(sent.at(0).at(0).toInt(), expected);
    }

    // A click anywhere on the slider puts the handle there, not a page step towards it.
    void clickJumpsToThePointer_data()
    {
        // height is the share of the handle's travel from the top, and the value falls along it:
        // 0.25 down leaves 75 of 100.
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("expected");
        QTest::newRow("top") << 0.0 << 100;
        QTest::newRow("a quarter down") << 0.25 << 75;
        QTest::newRow("middle") << 0.5 << 50;
        QTest::newRow("near the bottom") << 0.9 << 10;
        QTest::newRow("bottom") << 1.0 << 0;
    }

    void clickJumpsToThePointer()
    {
        QFETCH(double, height);
        QFETCH(int, expected);
        VolumeWd popup;
        popup.onNotifyHistoryVolume(40);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        auto *slider = popup.findChild<QSlider *>();
        const int handle = 12;
        // The centre of a 12 pixel handle travels from 6 below the top to 6 above the bottom, not
        // over the full height. In a slider of 212 pixels, 0.25 would give 6 + 50 = 56.
        const int y = handle / 2 + qRound(height * (slider->height() - handle));
        QSignalSpy sent(&popup, &VolumeWd::changeCurrentVolume);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
        // Pixels and volume steps need not match one to one, so a difference of 1 is accepted; the
        // checks after this one therefore compare with the slider's actual value instead of the
        // expected one.
        QVERIFY2(qAbs(slider->value() - expected) <= 1, qPrintable(QString::number(slider->value())));
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().at(0).toInt(), slider->value());
        QCOMPARE(popup.findChild<QLabel *>()->text(), QStringLiteral("%1%").arg(slider->value()));
    }

    // The speaker mutes, and a second click brings the volume back; a start at 0 unmutes to the usual 50.
    void speakerMutesAndUnmutes_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("sentVolumes");
        QTest::newRow("from 70") << 70 << QList<int> { 0, 70 };
        // The first click finds 0 with no earlier volume to return to, so it sends 50; the second
        // mutes with 0, and the third brings back 50.
        QTest::newRow("from a muted start") << 0 << QList<int> { 50, 0, 50 };
    }

    void speakerMutesAndUnmutes()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, sentVolumes);
        VolumeWd popup;
        popup.onNotifyHistoryVolume(start);
        auto *speaker = popup.findChild<QPushButton *>(QStringLiteral("volumeSpeakerBtn"));
        QVERIFY(speaker);
        QSignalSpy sent(&popup, &VolumeWd::changeCurrentVolume);
        for (int i = 0; i < sentVolumes.size(); ++i) {
            QTest::mouseClick(speaker, Qt::LeftButton);
            QCOMPARE(sent.size(), i + 1);
            QCOMPARE(sent.last().at(0).toInt(), sentVolumes.at(i));
            QCOMPARE(popup.findChild<QSlider *>()->value(), sentVolumes.at(i));
            // The tooltip names what the next click will do, so at volume 0 it reads Unmute.
            QCOMPARE(speaker->toolTip(), sentVolumes.at(i) == 0 ? QStringLiteral("Unmute") : QStringLiteral("Mute"));
        }
    }

    void restoredVolumeIsShown()
    {
        VolumeWd popup;
        popup.onNotifyHistoryVolume(30);
        QCOMPARE(popup.findChild<QSlider *>()->value(), 30);
        QCOMPARE(popup.findChild<QLabel *>()->text(), QStringLiteral("30%"));
    }

    void focusLossOutsideHides()
    {
        QWidget window;
        window.resize(600, 500);
        auto *edit = new QLineEdit(&window);
        auto *popup = new VolumeWd(&window);
        popup->move(400, 200);
        window.show();
        // A widget gets keyboard focus only in an active window, so waiting for exposure alone
        // would not be enough here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        popup->show();
        popup->setFocus();
        QTRY_VERIFY(popup->hasFocus());

        // With the pointer over the popup a loss of focus does not close it: the popup takes the
        // focus back from the line edit.
        QCursor::setPos(popup->mapToGlobal(QPoint(40, 100)));
        edit->setFocus();
        QTRY_VERIFY(popup->hasFocus());
        QVERIFY(popup->isVisible());

        // The point 5, 5 lies outside the popup, whose corner is at 400, 200. Now the same loss of
        // focus hides it.
        QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
        edit->setFocus();
        QTRY_VERIFY(!popup->isVisible());
    }

    void looksRight()
    {
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        QWidget window;
        QPalette backdrop = window.palette();
        backdrop.setColor(QPalette::Window, QColor(0xE8, 0xEC, 0xF2));
        window.setPalette(backdrop);
        window.setAutoFillBackground(true);
        window.resize(140, 290);
        auto *popup = new VolumeWd(&window);
        popup->move(20, 20);
        popup->onNotifyHistoryVolume(70);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(saveShot(window, QStringLiteral("volume_popup.png")));
    }
};

QTEST_MAIN(TestVolumeWd)
#include "tst_volumewd.moc"
