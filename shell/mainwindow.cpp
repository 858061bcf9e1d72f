#include "mainwindow.h"

#include "app/appinfo.h"
#include "app/singleinstance.h"
#include "data/config.h"
#include "ui_mainwindow.h"
#include "widgets/mainwindowhook.h"

#include <QDebug>
#include <QFrame>

namespace {

constexpr int kTitleBarHeight = 48;
const QSize kStartSize(1080, 720);

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::MainWindow)
{
    g_mainWindow = this;
    setCaptionVisible(false);
    setCaptionHeight(kTitleBarHeight);
    setDraggable(true);
    setResizable(true);
    setMaximizable(true);
    m_ui->setupUi(contentFrame());
    resize(kStartSize + QSize(2 * shadowMargin(), 2 * shadowMargin()));
    setWindowTitle(AppInfo::instance()->appName());
    connect(m_ui->mainMidWd, &MainMidWidget::updateSearchKeyWord, m_ui->mainTitleWd,
            &MainTitleWd::onOtherSearchTextChanged);

    m_timer500.setInterval(500);
    connect(&m_timer500, &QTimer::timeout, this, &MainWindow::on500Timeout);
    m_timer500.start();
}

MainWindow::~MainWindow()
{
    m_timer500.stop();
    Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    delete m_ui;
}

void MainWindow::setStartedHidden(bool hidden)
{
    m_startedHidden = hidden;
}

void MainWindow::on500Timeout()
{
    m_ui->mainTitleWd->checkClipboard();
    if (instanceMemory && instanceMemory->takeShowRequest()) {
        qDebug() << "[MainWindow::on500Timeout] another start asked for the window";
        // Minimised first, then normal: this also brings up a window hidden in the tray.
        showMinimized();
        showNormal();
        raise();
        activateWindow();
    }
}
