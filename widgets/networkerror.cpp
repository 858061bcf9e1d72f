#include "networkerror.h"

#include "ui_networkerror.h"

#include "app/appcolor.h"

#include <QPainter>

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkError)
{
    m_ui->setupUi(this);
    m_ui->timerLabel->raise();
    hideLoading();
    m_ui->labelIcon->setGeometry(80, 26, 86, 99);
    m_ui->labelIcon->setFixedSize(86, 99);
    applyRetryStyle();
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &NetworkError::onRetryButtonClicked);
}

NetworkError::~NetworkError()
{
    delete m_ui;
}

void NetworkError::applyRetryStyle()
{
    m_ui->retryBtn->setStyleSheet(
        QStringLiteral("background: %1; border:none;border-radius: 8px;font-size: 16px;color: #FFFFFF; ")
            .arg(AppColor::instance()->appButton()));
}

void NetworkError::onRetryButtonClicked()
{
    // The spinner turns only while a retry is pending.
    m_ui->timerLabel->start();
    m_ui->timerLabel->show();
    emit sRetry();
}

void NetworkError::hideLoading()
{
    m_ui->timerLabel->stop();
    m_ui->timerLabel->hide();
}

void NetworkError::setMessage(const Message &message)
{
    m_message = message;
    m_ui->labelCheck->setWordWrap(true);
    retranslate();
}

void NetworkError::retranslate()
{
    m_ui->retranslateUi(this);
    if (!m_message)
        return;
    const QPair<QString, QString> texts = m_message();
    m_ui->labelError->setText(texts.first);
    m_ui->labelCheck->setText(texts.second);
}

void NetworkError::onLanguageChanged()
{
    retranslate();
}

void NetworkError::resizeEvent(QResizeEvent *event)
{
    // Centred under the Retry button: the ring is drawn in the widget's top-left square, and the page's centre
    // would put it over the hint text. The layout has already placed the button for the new size.
    const QPoint buttonBottom = m_ui->retryBtn->mapTo(this, QPoint(0, m_ui->retryBtn->height()));
    m_ui->timerLabel->setGeometry(width() / 2 - 20, buttonBottom.y() + 8, 40, 40);
    QWidget::resizeEvent(event);
}

void NetworkError::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#fff")));
}

void NetworkError::showEvent(QShowEvent *event)
{
    hideLoading();
    QWidget::showEvent(event);
}

void NetworkError::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
