#include "howtodownloadforsites10.h"

#include "app/appcolor.h"
#include "dialogs/guidecover.h"
#include "update/upgrade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kStepMs = 10;
constexpr int kSmallestWidth = 25;

QLabel *pictureLabel(const QString &name, const QSize &size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(name));
    return label;
}

} // namespace

HowToDownloadForSites10::HowToDownloadForSites10(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setModal(true);
    GuideCover::placeOverMainWindow(this);
    Upgrade::instance()->setSuppressed(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_closeTimer.setInterval(kStepMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &HowToDownloadForSites10::onTimeout);
    m_closingPicture = new QLabel(this);
    m_closingPicture->setObjectName(QStringLiteral("closingPicture"));
    m_closingPicture->setScaledContents(true);
    m_closingPicture->setPixmap(QPixmap(QStringLiteral(":/image/how_to_download_for_sites.png")));
    m_closingPicture->hide();
}

HowToDownloadForSites10::~HowToDownloadForSites10()
{
    m_closeTimer.stop();
    finish();
}

void HowToDownloadForSites10::buildForm()
{
    setObjectName(QStringLiteral("HowToDownloadForSites10"));
    setWindowTitle(tr("How to download from sites"));
    resize(1024, 640);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("background"));
    m_panel->setMaximumSize(978, 544);
    m_panel->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(m_panel);

    auto *closeBtn = new QPushButton(m_panel);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setGeometry(937, 32, 14, 14);
    closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    closeBtn->setCursor(Qt::PointingHandCursor);
    closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    auto *gotIt = new QPushButton(tr("Got it!"), m_panel);
    gotIt->setObjectName(QStringLiteral("howtodownloadforsites_gotitBtn"));
    gotIt->setGeometry(382, 471, 214, 40);
    gotIt->setCursor(Qt::PointingHandCursor);
    auto *title = new QLabel(tr("How to Download from Supported Sites?"), m_panel);
    title->setObjectName(QStringLiteral("label"));
    title->setGeometry(40, 32, 901, 41);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setStyleSheet(QStringLiteral("font-family:Poppins,Microsoft YaHei;\nfont-size: 24px;\nfont-weight:460;\n"
                                        "color: rgba(16, 20, 23, 1);"));

    const QString word = QStringLiteral("tunebrook");
    auto *numbers = new QWidget(m_panel);
    numbers->setObjectName(QStringLiteral("widget"));
    numbers->setGeometry(31, 86, 916, 45);
    auto *numberLayout = new QHBoxLayout(numbers);
    numberLayout->setSpacing(0);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    numberLayout->addSpacing(134);
    auto *texts = new QWidget(m_panel);
    texts->setObjectName(QStringLiteral("widget_2"));
    texts->setGeometry(31, 131, 916, 45);
    auto *textLayout = new QHBoxLayout(texts);
    textLayout->setSpacing(6);
    textLayout->setContentsMargins(0, 0, 0, 0);
    auto *pictures = new QWidget(m_panel);
    pictures->setObjectName(QStringLiteral("widget_3"));
    pictures->setGeometry(31, 176, 916, 285);
    auto *pictureLayout = new QHBoxLayout(pictures);
    pictureLayout->setSpacing(0);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    const char *defaults[] = { QT_TR_NOOP("Go to the site you're interested in."),
                               QT_TR_NOOP("Play the video or audio you want to download."),
                               QT_TR_NOOP("Click on the download button and then select format and quality.") };
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            numberLayout->addStretch();
            pictureLayout->addStretch();
        }
        QLabel *number = pictureLabel(QStringLiteral(":/image/HowDLSites_N_%1_%2.png").arg(i + 1).arg(word),
                                      QSize(32, 36), numbers);
        number->setObjectName(QStringLiteral("label_%1").arg(i + 2));
        numberLayout->addWidget(number);
        m_steps[i] = new QLabel(tr(defaults[i]), texts);
        m_steps[i]->setObjectName(QStringLiteral("howtodlsites_label%1").arg(i + 1));
        m_steps[i]->setMaximumWidth(i == 1 ? 302 : 301);
        m_steps[i]->setStyleSheet(QStringLiteral("font-size: 14px;\ncolor: rgba(16, 20, 23, 1);\n"
                                                 "font-family:Poppins,Microsoft YaHei;"));
        m_steps[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_steps[i]->setWordWrap(true);
        textLayout->addWidget(m_steps[i]);
        QLabel *picture = pictureLabel(QStringLiteral(":/image/HowDLSites_%1_%2.png").arg(i + 1).arg(word),
                                       QSize(260, 248), pictures);
        picture->setObjectName(QStringLiteral("label_%1").arg(i + 8));
        pictureLayout->addWidget(picture);
    }
    numberLayout->addSpacing(134);

    m_panel->setStyleSheet(m_panel->styleSheet()
                           + QStringLiteral("QPushButton#howtodownloadforsites_gotitBtn { background: %1; "
                                            "border-radius:8px; font-size:14px; font-family:Poppins,Microsoft "
                                            "YaHei;font-weight:600; color: %3;}"
                                            "QPushButton#howtodownloadforsites_gotitBtn:hover { background: %2; }"
                                            "QWidget#background { border-radius: 8px; background-color: %4; }")
                                 .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"),
                                      AppColor::instance()->appButtonText(),
                                      QLatin1String(GuideCover::panelColour())));
    connect(closeBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onCloseClicked);
    connect(gotIt, &QPushButton::clicked, this, &HowToDownloadForSites10::onGotItClicked);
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

QString HowToDownloadForSites10::stepText(int step) const
{
    return step >= 1 && step <= 3 ? m_steps[step - 1]->text() : QString();
}

void HowToDownloadForSites10::setAnchorRect(const QRect &rect)
{
    m_anchor = mapFromGlobal(rect.topLeft());
}

void HowToDownloadForSites10::onGotItClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::onCloseClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::startCloseAnimation()
{
    m_closeTimer.start();
    const QRect panel = m_panel->geometry();
    m_panel->hide();
    m_closingPicture->show();
    m_closingPicture->setGeometry(panel);
}

void HowToDownloadForSites10::onTimeout()
{
    const QRect picture = m_closingPicture->geometry();
    const int x = picture.x();
    const int y = picture.y();
    const int w = picture.width();
    if (w < kSmallestWidth) {
        m_closeTimer.stop();
        close();
        return;
    }
    const int targetX = m_anchor.x() + 20;
    const int targetY = m_anchor.y() + 6;
    const int newWidth = w - int(w - w / 1.2);
    const int newLeft = x - (x + newWidth - targetX) / 2;
    const int newTop = y - (y - targetY) / 2;
    const int newHeight = int(w / 1.7);
    m_closingPicture->setGeometry(newLeft, newTop, newWidth, newHeight);
}

void HowToDownloadForSites10::done(int result)
{
    QDialog::done(result);
    m_closeTimer.stop();
    finish();
    deleteLater();
}

void HowToDownloadForSites10::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Upgrade::instance()->setSuppressed(false);
}

void HowToDownloadForSites10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    GuideCover::paintDimLayer(this);
}
