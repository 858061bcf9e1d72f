#include "howtodownloadforsites10.h"

#include <QLabel>
#include <QVBoxLayout>

HowToDownloadForSites10::HowToDownloadForSites10(QWidget *parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("HowToDownloadForSites10"));
    setWindowTitle(tr("How to download"));
    setCaptionText(tr("How to download"));
    auto *layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(24, 12, 24, 20);
    for (QLabel *&step : m_steps) {
        step = new QLabel(contentFrame());
        step->setMinimumWidth(360);
        step->setWordWrap(true);
        layout->addWidget(step);
    }
}

void HowToDownloadForSites10::setStep1Text(const QString &text)
{
    m_steps[0]->setText(text);
}

void HowToDownloadForSites10::setStep2Text(const QString &text)
{
    m_steps[1]->setText(text);
}

void HowToDownloadForSites10::setStep3Text(const QString &text)
{
    m_steps[2]->setText(text);
}

void HowToDownloadForSites10::setAnchorRect(const QRect &rect)
{
    adjustSize();
    if (rect.isValid())
        move(rect.center().x() - width() / 2, rect.bottom());
}

QString HowToDownloadForSites10::stepText(int step) const
{
    return step >= 1 && step <= 3 ? m_steps[step - 1]->text() : QString();
}
