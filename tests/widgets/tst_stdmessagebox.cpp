// The yes/no box: its answer for each of its three buttons, its default texts and size, its window kind, the keys
// and drags it takes. A picture of it goes to tests/grabs.

#include "widgets/stdmessagebox.h"

#include "app/productconfig.h"
#include "testhome.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A null box gives a null button, as does a name the box has no button for.
QPushButton *buttonOf(QWidget *box, const char *name)
{
    return box ? box->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

} // namespace

// Some tests answer the box through the static ask(), which returns only once a button was
// clicked; the others build a box directly and look at it or drag it.
class TestStdMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
    }

    // Only the accept button gives true; cancelling and closing by the cross cannot be told apart
    // by the caller.
    void askAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("answer");
        QTest::newRow("accept") << "deleteMsgBox_deleteBtn" << true;
        QTest::newRow("reject") << "cancelBtn" << false;
        QTest::newRow("close cross") << "closeBtn" << false;
    }

    void askAnswers()
    {
        QFETCH(QString, button);
        QFETCH(bool, answer);
        QWidget parent;
        parent.setGeometry(50, 50, 700, 500);
        QString shownText;
        QString shownOk;
        // ask() blocks, so the click has to be queued beforehand and runs inside the box's own
        // event loop. The captured locals outlive the lambda's call because this function is still
        // waiting in ask().
        QTimer::singleShot(100, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            shownText = box->findChild<QLabel *>(QStringLiteral("msgText"))->text();
            shownOk = buttonOf(box, "deleteMsgBox_deleteBtn")->text();
            // The parent is never shown; its geometry alone is enough to centre the box.
            QCOMPARE(box->geometry().center(), parent.geometry().center());
            // This click ends ask(), so everything to be read from the box is read before it.
            buttonOf(box, qPrintable(button))->click();
        });
        QCOMPARE(StdMessageBox::ask(QStringLiteral("Quit while 3 downloads run?"), QStringLiteral("Quit"),
                                    QStringLiteral("Stay"), &parent),
                 answer);
        QCOMPARE(shownText, QStringLiteral("Quit while 3 downloads run?"));
        QCOMPARE(shownOk, QStringLiteral("Quit"));
        // Once ask() has returned, no box may be left among the parent's children, or each
        // question would add another.
        QVERIFY(parent.findChildren<StdMessageBox *>().isEmpty());
    }

    // Escape and Return end nothing; the accept button answers afterwards.
    void keysLeaveItOpen()
    {
        bool openAfterKeys = false;
        QTimer::singleShot(100, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Return);
            // The state is kept for a check after ask() has returned, when the box is no longer
            // there to be asked.
            openAfterKeys = box->isVisible();
            buttonOf(box, "deleteMsgBox_deleteBtn")->click();
        });
        QVERIFY(StdMessageBox::ask(QStringLiteral("Delete the file?"), QString(), QString()));
        QVERIFY(openAfterKeys);
    }

    void defaultsAndWindowKind()
    {
        StdMessageBox box;
        QCOMPARE(buttonOf(&box, "deleteMsgBox_deleteBtn")->text(), QStringLiteral("Delete"));
        QCOMPARE(buttonOf(&box, "cancelBtn")->text(), QStringLiteral("Cancel"));
        QVERIFY(box.findChild<QLabel *>(QStringLiteral("msgText"))->text().isEmpty());
        QCOMPARE(box.contentFrame()->size(), QSize(552, 196));
        // The box is larger than its frame by the margin on every side: with 20 it measures 552 +
        // 40 = 592 by 196 + 40 = 236.
        const int margin = box.shadowMargin(); // 20, or 0 on an X server without a compositor
        QCOMPARE(box.size(), QSize(552 + 2 * margin, 196 + 2 * margin));
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        // Qt::Dialog shares its window bit with other window types, so the whole type field is
        // compared rather than one flag tested.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(flags & Qt::X11BypassWindowManagerHint));
    }

    // Pressed on the message label near the bottom: the label passes the press on to the box.
    void dragsFromAnywhere()
    {
        StdMessageBox box;
        box.move(100, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget *label = box.findChild<QLabel *>(QStringLiteral("msgText"));
        const QPoint press = label->mapToGlobal(QPoint(10, label->height() - 5));
        // Makes sure the press lies well below the top edge, so that the test is not met by a drag
        // strip at the top.
        QVERIFY(press.y() - box.y() > 100);
        // Sends the event with both positions: the global one as given and the one local to the
        // receiver worked out from it. A move names no button as its cause, but the left one
        // counts as held.
        auto send = [](QWidget *receiver, QEvent::Type type, const QPoint &global) {
            QMouseEvent event(type, receiver->mapFromGlobal(global), global,
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(receiver, &event);
        };
        send(label, QEvent::MouseButtonPress, press);
        send(&box, QEvent::MouseMove, press + QPoint(-40, -30));
        send(&box, QEvent::MouseButtonRelease, press + QPoint(-40, -30));
        // The box moves by exactly the pointer's offset: 100 - 40 = 60 and 100 - 30 = 70.
        QCOMPARE(box.pos(), QPoint(60, 70));
    }

    void grab()
    {
        StdMessageBox box;
        box.setText(tr("There are downloads in progress. Do you want to quit anyway?"));
        box.setOkText(tr("Quit"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        // mkpath(".") creates the folder itself, and also succeeds when it is already there.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(box.grab().save(folder.filePath(QStringLiteral("std_message_box.png"))));
    }

private:
    // A member rather than a local of initTestCase(), so it lives until the last test is done.
    TestHome m_home;
};

QTEST_MAIN(TestStdMessageBox)
#include "tst_stdmessagebox.moc"
