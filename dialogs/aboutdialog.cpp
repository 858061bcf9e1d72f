#include "aboutdialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/shellhelpers.h"
#include "data/pages.h"
#include "remote/appurl.h"
#include "widgets/stdlabel.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char kAccent[] = "rgba(28, 141, 252, 1)";

QLabel *newLabel(const QString &name, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    return label;
}

// A centred caption and value, as the version and date rows show them.
QWidget *centredRow(const QString &name, QLabel *caption, QLabel *value, int bottomMargin, int spacing)
{
    auto *row = new QWidget(caption->parentWidget());
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, bottomMargin);
    layout->addStretch();
    caption->setParent(row);
    value->setParent(row);
    layout->addWidget(caption);
    layout->addWidget(value);
    layout->addStretch();
    return row;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    setDialogKeysEnabled(true);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(365);
    buildForm();
    adjustToContent();
    setBorderRadius(16);
    const QRect shown = geometry();
    setGeometry(shown.left(), shown.top() + 40, shown.width(), shown.height() - 80);
    const AppInfo *info = AppInfo::instance();
    m_name->setText(info->appName());
    m_date->setText(info->upgradeDate());
    m_version->setText(info->version());
    m_logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QStringLiteral("tunebrook"))));
    // Link-like: the application sheet's filled button would hide the accent text.
    m_checkUpdateBtn->setStyleSheet(
        QStringLiteral("border: 0; background: transparent; padding: 0; font-size: 14px; color: %1;").arg(kAccent));
    retranslate();
    connect(m_closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_learnMoreLabel, &StdLabel::sClicked, this, &AboutDialog::onLearnMoreClicked);
    connect(m_checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::buildForm()
{
    QFrame *frame = contentFrame();
    frame->resize(387, 460);
    frame->setMaximumHeight(460);
    frame->setStyleSheet(QStringLiteral("QFrame, QLabel { background-color: #FAFAFA; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->setContentsMargins(35, 40, 35, 35);

    auto *top = new QWidget(frame);
    top->setObjectName(QStringLiteral("widget"));
    top->setMinimumHeight(73);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_logo = newLabel(QStringLiteral("label"), QString(), top);
    m_logo->setFixedSize(64, 64);
    m_logo->setScaledContents(true);
    topLayout->addWidget(m_logo, 0, Qt::AlignHCenter);
    m_name = newLabel(QStringLiteral("label_2"),
                      QStringLiteral("font-size: 18px; font-weight: 460; margin-top: 8px; color: #000000;"), top);
    topLayout->addWidget(m_name, 0, Qt::AlignHCenter);
    topLayout->addSpacing(20);
    const QString grey = QStringLiteral("font-size: 14px; color: #585858;");
    const QString greyOpenSans = QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #585858;");
    m_versionCaption = newLabel(QStringLiteral("label_3"), grey, top);
    m_version = newLabel(QStringLiteral("labelVersion"), greyOpenSans, top);
    topLayout->addWidget(centredRow(QStringLiteral("versionRow"), m_versionCaption, m_version, 16, 6));
    m_dateCaption = newLabel(QStringLiteral("label_4"), grey, top);
    m_date = newLabel(QStringLiteral("labelDate"), greyOpenSans, top);
    topLayout->addWidget(centredRow(QStringLiteral("widget_4"), m_dateCaption, m_date, 10, 0));
    m_checkUpdateBtn = new QPushButton(top);
    m_checkUpdateBtn->setObjectName(QStringLiteral("checkUpdateBtn"));
    m_checkUpdateBtn->setCursor(Qt::PointingHandCursor);
    topLayout->addWidget(m_checkUpdateBtn, 0, Qt::AlignHCenter);
    layout->addWidget(top);
    layout->addStretch();
    layout->addSpacing(2);

    auto *bottom = new QWidget(frame);
    bottom->setObjectName(QStringLiteral("widget_3"));
    bottom->setFixedHeight(46);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_learnMoreLabel = new StdLabel(bottom);
    m_learnMoreLabel->setObjectName(QStringLiteral("learnMoreLabel"));
    m_learnMoreLabel->setCursor(Qt::PointingHandCursor);
    m_learnMoreLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #585858; "
                                                   "background: transparent;"));
    m_learnMoreLabel->setAlignment(Qt::AlignCenter);
    m_learnMoreLabel->setWordWrap(true);
    bottomLayout->addWidget(m_learnMoreLabel);
    layout->addWidget(bottom);

    m_closeBtn = new QPushButton(frame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(336, 20, 12, 12);
    m_closeBtn->setFixedSize(12, 12);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0; background: transparent; padding: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->raise();
}

void AboutDialog::retranslate()
{
    m_versionCaption->setText(tr("Version:"));
    m_dateCaption->setText(tr("Updated: "));
    m_checkUpdateBtn->setText(tr("Check for Updates >"));
    // The line is rebuilt, not emptied: a language switch must not leave the dialog without it.
    m_learnMoreLabel->setText(learnMoreText());
}

QString AboutDialog::learnMoreText() const
{
    const QString appName = AppInfo::instance()->appName();
    if (AppInfo::instance()->hideUser())
        return tr("<html><head/><body><p><span style=\"font-size:11pt;\">%1 is available on Windows, macOS. "
                  "</span><span style=\"font-size:11pt; color: %2; \">Learn More &gt;</span></p></body></html>")
            .arg(appName, AppColor::instance()->appButton());
    return tr("<html><head/><body><p><span style=\"font-size:11pt;font-family: 'Poppins', 'Microsoft YaHei';\">%2 is "
              "available on Windows, macOS and Android. </span><span style=\"font-size:11pt;                         "
              "        color:%1;font-family: 'Poppins', 'Microsoft YaHei';\">Learn More &gt;</span></p></body></html>")
        .arg(QLatin1String(kAccent), appName);
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    if (m_closeBtn)
        m_closeBtn->move(geometry().width() - m_closeBtn->width() - 55, 20);
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        BaseDialog::changeEvent(event);
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onCheckUpdateBtnClicked()
{
    m_checkUpdateRequested = true;
    close();
}

void AboutDialog::onLearnMoreClicked()
{
    const AppUrl *urls = AppUrl::instance();
    if (urls->useOemSitePage()) {
        if (urls->useSysBrowseOemSitePage())
            openUrlInBrowser(urls->oemProductPage());
        else
            Pages::instance()->browseUrl(urls->oemProductPage(), false);
        return;
    }
    openUrlInBrowser(urls->pageServer() + urls->productPage());
    close();
}

void AboutDialog::onFacebookClicked()
{
    qDebug() << "Facebook";
    openUrlInBrowser(AppUrl::instance()->shareFacebook());
}

void AboutDialog::onTwitterClicked()
{
    qDebug() << "Twitter";
    openUrlInBrowser(AppUrl::instance()->shareTwitter());
}

void AboutDialog::onYoutubeClicked()
{
    qDebug() << "Youtube";
    openUrlInBrowser(AppUrl::instance()->shareYoutube());
}
