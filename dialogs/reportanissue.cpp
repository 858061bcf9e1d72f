#include "reportanissue.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("ReportAnIssue"));
    setCaptionText(tr("Report an Issue"));
    setDraggable(true);
    auto *layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSpacing(16);
    m_info = new QLabel(contentFrame());
    m_info->setObjectName(QStringLiteral("reportInfo"));
    // The link comes from a site: never rich text.
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_info->setStyleSheet(QStringLiteral("QLabel{background:#F7F7F7;border-radius:4px;padding:12px;font-size:13px;"
                                         "color:#333333;}"));
    layout->addWidget(m_info);
    auto *closeButton = new QPushButton(tr("Close"), contentFrame());
    closeButton->setObjectName(QStringLiteral("reportCloseBtn"));
    closeButton->setFixedSize(116, 32);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setStyleSheet(QStringLiteral("QPushButton{background:rgba(28, 141, 252, 1);border-radius:4px;"
                                              "color:white;font-size:14px;}"
                                              "QPushButton:hover{background:rgba(28, 141, 252, 0.7);}"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    setContentSize(480, 220);
    refreshInfo();
}

void ReportAnIssue::setErrorInfo(int code, const QString &url)
{
    m_code = code;
    m_url = url;
    refreshInfo();
}

void ReportAnIssue::setFormat(const QString &format)
{
    m_format = format;
    refreshInfo();
}

void ReportAnIssue::setQuality(int quality)
{
    m_quality = quality;
    refreshInfo();
}

void ReportAnIssue::refreshInfo()
{
    m_info->setText(tr("Error code: %1\nLink: %2\nFormat: %3\nQuality: %4")
                        .arg(m_code)
                        .arg(m_url, m_format)
                        .arg(m_quality));
}
