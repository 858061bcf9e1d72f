#include "downloadcompletetips.h"

#include "widgets/compositing.h"
#include "ui_downloadcompletetips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kCloseAfterMs = 5000;

} // namespace

DownloadCompleteTips::DownloadCompleteTips(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DownloadCompleteTips)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    // A corner notice must not pull the keyboard away from what the user is typing into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The layout's margins make the card's window a little larger than the form says: place what is shown.
    adjustSize();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move(available.right() - width(), available.bottom() - height());
    setAttribute(Qt::WA_TranslucentBackground, compositingAvailable());
    m_ui->downloadcompletetips_checkBtn->setStyleSheet(
        QStringLiteral("border: 0; padding: 0px; background: transparent; color: %1; font-size:12px; font-weight:400; "
                       "text-align: left;")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)")));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCloseClicked);
    connect(m_ui->downloadcompletetips_checkBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCheckClicked);
    m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QStringLiteral("tunebrook"))));
    QTimer::singleShot(kCloseAfterMs, this, &QWidget::close);
}

DownloadCompleteTips::~DownloadCompleteTips()
{
    delete m_ui;
}

void DownloadCompleteTips::onCloseClicked()
{
    close();
}

void DownloadCompleteTips::onCheckClicked()
{
    emit sOpenLibrary();
    close();
}
