// The volume pop-up: what the slider and the wheel send to the bar, what the label shows, and when it closes.

#include "library/volumewd.h"

#include "playertestkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

namespace {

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
        QTest::newRow("96 up is 100") << 96 << 120 << 100 << true;
        QTest::newRow("3 down is 0") << 3 << -120 << 0 << true;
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
        popup.onNotifyHistoryVolume(start);
        QSignalSpy sent(&popup, &VolumeWd::changeCurrentVolume);
        turnWheel(&popup, delta);
        QCOMPARE(popup.findChild<QSlider *>()->value(), expected);
        QCOMPARE(popup.findChild<QLabel *>()->text(), QStringLiteral("%1%").arg(expected));
        QCOMPARE(sent.count(), sends ? 1 : 0);
        if (sends)
            QCOMPARE(sent.at(0).at(0).toInt(), expected);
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
        QVERIFY(QTest::qWaitForWindowActive(&window));
        popup->show();
        popup->setFocus();
        QTRY_VERIFY(popup->hasFocus());

        QCursor::setPos(popup->mapToGlobal(QPoint(40, 100)));
        edit->setFocus();
        QTRY_VERIFY(popup->hasFocus());
        QVERIFY(popup->isVisible());

        QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
        edit->setFocus();
        QTRY_VERIFY(!popup->isVisible());
    }

    void looksRight()
    {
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
