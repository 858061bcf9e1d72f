#include "networkerror.h"

#include "ui_networkerror.h"

#include "app/appcolor.h"

#include <QPainter>

namespace {

// The form's full block: pads above and below, the cloud, a gap, the two texts and Retry.
constexpr int kBlockWidth = 246;
constexpr int kFullHeight = 292;
constexpr int kTopPad = 26;
constexpr int kPads = 50;
constexpr QSize kIcon(86, 99);
constexpr int kMinIconHeight = 50;
constexpr int kFullGap = 25;
constexpr int kMinGap = 8;
// The title's line and the hint's two lines; a longer text (a translation, a larger font) takes the lines it needs.
constexpr int kTitleHeight = 24;
constexpr int kTitleGap = 6;
constexpr int kHintHeight = 44;
constexpr int kRetryGap = 4;
constexpr int kTextsHeight = kTitleHeight + kTitleGap + kHintHeight + kRetryGap;
constexpr int kRetryHeight = 40;
constexpr int kSpinnerSize = 40;

} // namespace

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkError)
{
    m_ui->setupUi(this);
    m_ui->labelError->setWordWrap(true);
    m_ui->labelCheck->setWordWrap(true);
    m_ui->timerLabel->raise();
    hideLoading();
    setMinimumHeight(minimumPanelHeight());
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
    retranslate();
}

void NetworkError::retranslate()
{
    m_ui->retranslateUi(this);
    if (m_message) {
        const QPair<QString, QString> texts = m_message();
        m_ui->labelError->setText(texts.first);
        m_ui->labelCheck->setText(texts.second);
    }
    setMinimumHeight(minimumPanelHeight());
    placeBlock();
}

int NetworkError::textsHeight() const
{
    m_ui->labelError->ensurePolished();
    m_ui->labelCheck->ensurePolished();
    return qMax(kTitleHeight, m_ui->labelError->heightForWidth(kBlockWidth)) + kTitleGap
        + qMax(kHintHeight, m_ui->labelCheck->heightForWidth(kBlockWidth)) + kRetryGap;
}

void NetworkError::onLanguageChanged()
{
    retranslate();
}

int NetworkError::minimumPanelHeight() const
{
    const QMargins margins = layout()->contentsMargins();
    return kMinIconHeight + kMinGap + textsHeight() + kRetryHeight + margins.top() + margins.bottom();
}

void NetworkError::resizeEvent(QResizeEvent *event)
{
    placeBlock();
    // The block's new height is laid out now, so that the spinner goes where the button is.
    layout()->activate();
    // Centred under the Retry button: the ring is drawn in the widget's top-left square, and the page's centre
    // would put it over the hint text. Where no room is left below, it turns over the cloud.
    const QRect retry(m_ui->retryBtn->mapTo(this, QPoint(0, 0)), m_ui->retryBtn->size());
    const QRect icon(m_ui->labelIcon->mapTo(this, QPoint(0, 0)), m_ui->labelIcon->size());
    const int below = retry.bottom() + 8;
    const int top = below + kSpinnerSize <= height() ? below : icon.center().y() - kSpinnerSize / 2;
    m_ui->timerLabel->setGeometry(width() / 2 - kSpinnerSize / 2, top, kSpinnerSize, kSpinnerSize);
    QWidget::resizeEvent(event);
}

// A short panel (a small window, the player bar shown) keeps Retry in sight: the pads go first, then the cloud
// shrinks to half its height, then the gap under it narrows.
void NetworkError::placeBlock()
{
    const QMargins margins = layout()->contentsMargins();
    const int texts = textsHeight();
    const int fullHeight = kFullHeight - kTextsHeight + texts;
    const int height = qMin(fullHeight, this->height() - margins.top() - margins.bottom());
    int excess = fullHeight - height;
    const int pads = qMin(excess, kPads);
    excess -= pads;
    const int iconHeight = qMax(kMinIconHeight, kIcon.height() - excess);
    excess -= kIcon.height() - iconHeight;
    const int gap = qMax(kMinGap, kFullGap - excess);
    m_ui->background->setFixedHeight(qMax(0, height));
    const int iconWidth = kIcon.width() * iconHeight / kIcon.height();
    int y = kTopPad - pads * kTopPad / kPads;
    m_ui->labelIcon->setGeometry((kBlockWidth - iconWidth) / 2, y, iconWidth, iconHeight);
    y += iconHeight + gap;
    const int title = qMax(kTitleHeight, m_ui->labelError->heightForWidth(kBlockWidth));
    m_ui->labelError->setGeometry(0, y, kBlockWidth, title);
    y += title + kTitleGap;
    const int hint = texts - title - kTitleGap - kRetryGap;
    m_ui->labelCheck->setGeometry(0, y, kBlockWidth, hint);
    m_ui->retryBtn->move(m_ui->retryBtn->x(), y + hint + kRetryGap);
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
