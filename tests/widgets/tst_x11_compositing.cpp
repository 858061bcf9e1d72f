// Frameless windows on an X server: without a compositing manager they are opaque, with no shadow margin and no
// shadow image, so their corners never turn black, and the questions over the main window are plain centred boxes;
// once something owns _NET_WM_CM_S<n>, new windows get the shadow and the questions cover the main window.

#include "app/hivetranslatormanage.h"
#include "dialogs/deletemessagebox.h"
#include "dialogs/howtodownload10.h"
#include "dialogs/howtodownloadforsites10.h"
#include "dialogs/questiondialog.h"
#include "dialogs/repair_dialog.h"
#include "downloads/downloadingwd.h"
#include "downloads/stopdownloadmessagebox.h"
#include "patience.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/ballwd.h"
#include "widgets/basedialog.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/compositing.h"
#include "widgets/loadingwd.h"
#include "widgets/mainwindowhook.h"

#include "app/productconfig.h"
#include "testhome.h"

#include <QDir>
#include <QFrame>
#include <QScreen>
#include <QX11Info>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Takes the compositor selection of the default screen, as a compositing manager does at start.
bool claimCompositorSelection()
{
    xcb_connection_t *connection = QX11Info::connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen());
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_window_t owner = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, QX11Info::appRootWindow(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection, owner, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    xcb_flush(connection);
    return true;
}

// The kit's see-through top-level windows: translucent only where a compositor can blend them.
void checkFloatingWindows(bool translucent)
{
    BubbleTipsWidget tip;
    QCOMPARE(tip.testAttribute(Qt::WA_TranslucentBackground), translucent);
    LoadingWd loading;
    QCOMPARE(loading.testAttribute(Qt::WA_TranslucentBackground), translucent);
    BallWd ball;
    QCOMPARE(ball.testAttribute(Qt::WA_TranslucentBackground), translucent);
    // Inside a window it blends with its parent's pixels, which needs no compositor.
    QWidget host;
    BallWd child(&host);
    QVERIFY(child.testAttribute(Qt::WA_TranslucentBackground));
}

// The questions over the main window: the card alone, centred, where nothing composes; a see-through window the
// main window's size otherwise. Pictures go to tests/grabs.
void checkQuestions(bool composing)
{
    BaseDialog main(nullptr, true);
    main.setGeometry(120, 80, 900, 640);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    g_mainWindow = &main;
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("de") }) {
        HiveTranslatorManage::instance()->setLanguage(language);
        const QList<QDialog *> questions {
            new DeleteMessageBox(DownloadingWd::tr("Do you really want to delete this recording?"), &main),
            new StopDownloadMessageBox(&main)
        };
        for (QDialog *question : questions) {
            QCOMPARE(question->testAttribute(Qt::WA_TranslucentBackground), composing);
            question->show();
            QVERIFY(QTest::qWaitForWindowExposed(question));
            const QRect shown = question->geometry();
            if (composing) {
                QCOMPARE(shown, main.geometry());
            } else {
                QCOMPARE(shown.size(), question->findChild<QFrame *>(QStringLiteral("frame"))->size());
                QCOMPARE(shown.center(), main.geometry().center());
            }
            const QString name = QStringLiteral("%1_%2_%3.png")
                                     .arg(QString::fromLatin1(question->metaObject()->className()).toLower(),
                                          composing ? QStringLiteral("composed") : QStringLiteral("plain"), language);
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).copy(main.geometry()).save(folder.filePath(name)));
            delete question;
        }
    }
    HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    g_mainWindow = nullptr;
}

// The frameless windows that draw a card inside see-through room, made over `main`.
QWidget *makeCardWindow(const QString &name, QWidget *main)
{
    if (name == QLatin1String("guide"))
        return new HowToDownload10(main);
    if (name == QLatin1String("sites guide"))
        return new HowToDownloadForSites10(main);
    if (name == QLatin1String("update offer"))
        return new Upgrade10Dlg(main);
    if (name == QLatin1String("forced update"))
        return new UpgradeForce10Dlg(main);
    if (name == QLatin1String("update failed"))
        return new UpgradeFailed10Dlg(main);
    if (name == QLatin1String("update check"))
        return new UpgradeChecking(false, main);
    if (name == QLatin1String("repair"))
        return new repair_dialog(main);
    return new QuestionDialog(main);
}

// The first point of the window's rim (corners and edge middles) that shows black on the screen; empty when none.
QString blackRimPoint(const QRect &shown)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect inner = shown.adjusted(1, 1, -2, -2);
    for (const QPoint &at : { inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(),
                              QPoint(inner.center().x(), inner.top()), QPoint(inner.left(), inner.center().y()) }) {
        if (screen.pixelColor(at) == Qt::black)
            return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
    }
    return {};
}

} // namespace

class TestX11Compositing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QX11Info::isPlatformX11());
        QVERIFY(m_home.isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
    }

    void opaqueWithoutCompositor()
    {
        QVERIFY(!compositingAvailable());
        BaseDialog dialog;
        QCOMPARE(dialog.shadowMargin(), 0);
        QVERIFY(!dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!dialog.styleSheet().contains(QStringLiteral("border-image")));
        dialog.setCaptionVisible(false);
        dialog.contentFrame()->resize(300, 200);
        dialog.adjustToContent();
        QCOMPARE(dialog.size(), QSize(300, 200));
        dialog.setBorderRadius(8);
        QVERIFY(!dialog.graphicsEffect());

        AutoCloseMessageBox toast(nullptr, 400);
        QVERIFY(!toast.testAttribute(Qt::WA_TranslucentBackground));
        checkFloatingWindows(false);
    }

    // Its own slot: the self-closing toasts above live on the stack and must be gone before events run.
    void questionsWithoutCompositor() { checkQuestions(false); }

    void cardWindowsWithoutCompositor_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "guide", "sites guide", "update offer", "forced update", "update failed",
                                  "update check", "repair", "question" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Without a compositor each is opaque and only its card: no corner or edge of it paints black over the white
    // main window. Pictures go to tests/grabs.
    void cardWindowsWithoutCompositor()
    {
        QFETCH(QString, name);
        QVERIFY(!compositingAvailable());
        BaseDialog main(nullptr, true);
        main.setGeometry(60, 40, 1100, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        g_mainWindow = &main;
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        for (const QString &language : { QStringLiteral("en"), QStringLiteral("de") }) {
            HiveTranslatorManage::instance()->setLanguage(language);
            std::unique_ptr<QWidget> window(makeCardWindow(name, &main));
            QVERIFY(!window->testAttribute(Qt::WA_TranslucentBackground));
            window->show();
            QVERIFY2(QTest::qWaitForWindowExposed(window.get()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())));
            const QRect shown = window->geometry();
            QVERIFY(main.geometry().contains(shown));
            QTRY_COMPARE_WITH_TIMEOUT(blackRimPoint(shown), QString(), 5000);
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).copy(main.geometry()).toImage()
                        .save(folder.filePath(QStringLiteral("plain_%1_%2.png")
                                                  .arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_')),
                                                       language))));
        }
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        g_mainWindow = nullptr;
    }

    void shadowOnceACompositorRuns()
    {
        QVERIFY(claimCompositorSelection());
        QTRY_VERIFY(compositingAvailable());
        BaseDialog dialog;
        QCOMPARE(dialog.shadowMargin(), 20);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("border-image: url(:/image/main_window_shadow.png) 20")));
        AutoCloseMessageBox toast(nullptr, 400);
        QVERIFY(toast.testAttribute(Qt::WA_TranslucentBackground));
        checkFloatingWindows(true);
    }

    void questionsOnceACompositorRuns()
    {
        QVERIFY(compositingAvailable());
        checkQuestions(true);
    }

private:
    TestHome m_home;
};

QTEST_MAIN(TestX11Compositing)
#include "tst_x11_compositing.moc"
