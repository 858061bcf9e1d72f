/*
 * Shows the state of fetching more results as either a loading animation or a retry button with an
 * optional reason. It starts out loading, and showLoading and showRetry swap the two by visibility
 * alone. A press on retry is counted and passed on as a signal without changing the display, so
 * whoever handles it has to call showLoading.
 */
#include "searchlistnextwd.h"

#include "ui_searchlistnextwd.h"

#include "app/appinfo.h"

#include <QEvent>

SearchListNextWd::SearchListNextWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchListNextWd>())
{
    m_ui->setupUi(this);
    m_ui->frame_2->setFrameShape(QFrame::NoFrame);
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &SearchListNextWd::onRetryBtnClicked);
    m_ui->loadingLabel->setMaxDotSize(5);
    m_ui->loadingLabel->setMinDotSize(2);
    // Started once here; the later state changes only show or hide the label and do not restart
    // it.
    m_ui->loadingLabel->start();
    m_ui->retryBtn->hide();
    m_ui->reasonLabel->hide();
    connect(m_ui->retryBtn, &Button::sEnter, this, &SearchListNextWd::onRetryBtnEnter);
    connect(m_ui->retryBtn, &Button::sLeave, this, &SearchListNextWd::onRetryBtnLeave);
    applyEditionStyle();
}

SearchListNextWd::~SearchListNextWd() = default;

void SearchListNextWd::applyEditionStyle()
{
    struct Look
    {
        const char *edition;
        const char *background;
        const char *hover;
    };
    static const Look looks[] = { { "Clipwell", "rgb(255,230,230)", "rgba(255,230,230,0.8)" },
                                  { "Zephyra", "rgb(239,226,255)", "rgba(239,226,255,0.8)" },
                                  { "Ospreyal", "#F2F2F2", "rgba(255, 77, 111, 0.3)" } };
    // These stay in force for an app name that matches no entry in the table.
    QString background = QStringLiteral("#F2F2F2");
    QString hover = QStringLiteral("#E2F2FF");
    const QString edition = AppInfo::instance()->appName();
    for (const Look &look : looks) {
        if (edition == QLatin1String(look.edition)) {
            background = QLatin1String(look.background);
            hover = QLatin1String(look.hover);
        }
    }
    m_ui->retryBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 4px; border: none; }"
                                                 "QPushButton:hover { background: %2; }")
                                      .arg(background, hover));
}

void SearchListNextWd::showLoading()
{
    m_ui->loadingLabel->show();
    m_ui->retryBtn->hide();
    m_ui->reasonLabel->hide();
}

void SearchListNextWd::showRetry(const QString &reason)
{
    m_ui->loadingLabel->hide();
    m_ui->retryBtn->show();
    m_ui->reasonLabel->setText(reason);
    m_ui->reasonLabel->setVisible(!reason.isEmpty());
}

// isVisibleTo ignores whether this widget itself is hidden, so the reason can still be read then.
// After showLoading the label keeps its old text, but the result is empty.
QString SearchListNextWd::reason() const
{
    return m_ui->reasonLabel->isVisibleTo(this) ? m_ui->reasonLabel->text() : QString();
}

// Passing false only clears the flag; a widget hidden earlier stays hidden until it is shown
// explicitly.
void SearchListNextWd::setNoMore(bool noMore)
{
    if (noMore)
        hide();
    m_noMore = noMore;
}

void SearchListNextWd::onRetryBtnClicked()
{
    // Counted before the signal, so a directly connected slot already sees the new number.
    ++m_retryCount;
    emit sRetry();
}

// The button's own style sheet changes only its background on hover, so the icon and title are
// recoloured here and put back in onRetryBtnLeave.
void SearchListNextWd::onRetryBtnEnter()
{
    m_ui->retryBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_blue_%1.png").arg(QStringLiteral("tunebrook"))));
    m_ui->retryBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none; ").arg(QStringLiteral("rgba(28, 141, 252, 1)")));
}

void SearchListNextWd::onRetryBtnLeave()
{
    m_ui->retryBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_gray.png")));
    m_ui->retryBtnTitle->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C; background: none; "));
}

void SearchListNextWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
