#include "howtodownload10.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "dialogs/guidecover.h"
#include "widgets/stdlabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const char kTip1Mp4First[] = QT_TRANSLATE_NOOP("HowToDownload10", "Tip 1. Click \"MP4\" or \"MP3\" button to download "
                                                                  "directly according to your Settings.");

struct ColumnText
{
    QStringList editions;
    const char *text;
};

} // namespace

HowToDownload10::HowToDownload10(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setModal(true);
    GuideCover::placeOverMainWindow(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    updateTexts();
}

HowToDownload10::~HowToDownload10() = default;

void HowToDownload10::buildForm()
{
    setObjectName(QStringLiteral("HowToDownload10"));
    setWindowTitle(tr("How to download"));
    resize(1024, 656);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(50, 11, 50, 11);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("background"));
    panel->setFixedSize(924, 538);
    panel->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(panel);
    setStyleSheet(QStringLiteral("QWidget#background { border-radius: 8px; background-color: %1; }")
                      .arg(QLatin1String(GuideCover::panelColour())));

    auto *title = new QLabel(tr("How to Download?"), panel);
    title->setObjectName(QStringLiteral("label"));
    title->setGeometry(0, 38, 924, 30);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 460; color: #101417;"));
    auto *columns = new QWidget(panel);
    columns->setObjectName(QStringLiteral("widget"));
    columns->setGeometry(32, 92, 860, 321);
    for (int i = 0; i < 3; ++i) {
        auto *picture = new QWidget(columns);
        picture->setObjectName(QStringLiteral("HowToDownload_%1").arg(i + 1));
        picture->setGeometry(300 * i, 0, 260, 196);
        picture->setAttribute(Qt::WA_StyledBackground);
        picture->setStyleSheet(QStringLiteral("border-image:url(:/image/HowToDownload_%1_%2.png)")
                                   .arg(i + 1)
                                   .arg(QStringLiteral("tunebrook")));
    }
    auto *texts = new QWidget(columns);
    texts->setObjectName(QStringLiteral("widget_2"));
    texts->setGeometry(0, 190, 860, 130);
    auto *textLayout = new QHBoxLayout(texts);
    textLayout->setSpacing(40);
    textLayout->setContentsMargins(0, 20, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_steps[i] = new QLabel(texts);
        m_steps[i]->setObjectName(QStringLiteral("howtodl_label%1").arg(i + 1));
        m_steps[i]->setMaximumWidth(260);
        m_steps[i]->setStyleSheet(QStringLiteral("font-size: 14px; color: #101417;"));
        m_steps[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_steps[i]->setWordWrap(true);
        textLayout->addWidget(m_steps[i]);
    }
    m_steps[0]->setText(tr("Type songs, artists, albums, or lyrics. Then, click on the Search button."));

    auto *gotIt = new QPushButton(tr("Got it!"), panel);
    gotIt->setObjectName(QStringLiteral("howtodownload_gotitBtn"));
    gotIt->setGeometry(355, 412, 214, 40);
    gotIt->setCursor(Qt::PointingHandCursor);
    gotIt->setStyleSheet(QStringLiteral("QPushButton#howtodownload_gotitBtn{ background: %1; border-radius:8px; "
                                        "font-size:16px; font-weight:460; color: %3;}"
                                        "QPushButton#howtodownload_gotitBtn:hover { background: %2; }")
                             .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"),
                                  AppColor::instance()->appButtonText()));
    // Inside the panel's corner, where the other guide has its close button.
    auto *closeBtn = new QPushButton(panel);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setGeometry(924 - 27 - 14, 32, 14, 14);
    // The program's button rule would fill the cross's button blue.
    closeBtn->setStyleSheet(QStringLiteral("border: 0; padding: 0; background: transparent;"));
    closeBtn->setCursor(Qt::PointingHandCursor);
    closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));

    auto *helpRow = new QWidget(panel);
    helpRow->setObjectName(QStringLiteral("widget_3"));
    helpRow->setGeometry(0, 476, 924, 31);
    auto *helpLayout = new QHBoxLayout(helpRow);
    helpLayout->setSpacing(6);
    helpLayout->setContentsMargins(11, 0, 11, 0);
    m_helpLink = new StdLabel(helpRow);
    m_helpLink->setObjectName(QStringLiteral("stillHaveQuestionLabel"));
    m_helpLink->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_helpLink->setMinimumHeight(40);
    m_helpLink->setCursor(Qt::PointingHandCursor);
    m_helpLink->setStyleSheet(QStringLiteral("font-size: 14px; color: #797979; line-height: 30px;"));
    m_helpLink->setAlignment(Qt::AlignCenter);
    helpLayout->addStretch();
    helpLayout->addWidget(m_helpLink);
    helpLayout->addStretch();

    connect(closeBtn, &QPushButton::clicked, this, &HowToDownload10::onCloseClicked);
    connect(gotIt, &QPushButton::clicked, this, &HowToDownload10::onGotItClicked);
    connect(m_helpLink, &StdLabel::sClicked, this, &HowToDownload10::onHelpClicked);
}

void HowToDownload10::updateTexts()
{
    m_steps[1]->setText(tr("Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings."));
    m_steps[2]->setText(tr("Tip 2. Click \"Download\" button to select formats and quality, and download."));
    m_helpLink->setText(tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: "
                           "underline;\">Help Center</span> &gt;</p></body></html>"));
    static const QList<ColumnText> columns {
        { { QStringLiteral("Ospreyal") },
          QT_TR_NOOP("Search by username, hashtag, or any term related to the topic you are interested in.") },
        { { QStringLiteral("Clipwell"), QStringLiteral("Sorrelbox"), QStringLiteral("Mirrowen") },
          QT_TR_NOOP("Search by keywords or paste URLs. Then, click on the Search button.") },
        { { QStringLiteral("Tunebrook"), QStringLiteral("Zephyra"), QStringLiteral("Quenta"),
            QStringLiteral("Quillory"), QStringLiteral("Fenwarth") },
          QT_TR_NOOP("Type songs, artists, albums, or lyrics. Then, click on the Search button.") },
        { { QStringLiteral("Reelpath"), QStringLiteral("Tessarine"), QStringLiteral("Corvalyn"),
            QStringLiteral("Larkwen") },
          QT_TR_NOOP("Search by keywords or paste URLs. Then, click on the Search button.") },
    };
    const QString edition = AppInfo::instance()->appName();
    for (const ColumnText &column : columns) {
        if (!column.editions.contains(edition))
            continue;
        m_steps[0]->setText(tr(column.text));
        break;
    }
    static const QStringList mp4First { QStringLiteral("Ospreyal"), QStringLiteral("Larkwen"),
                                        QStringLiteral("Reelpath"), QStringLiteral("Tessarine") };
    if (mp4First.contains(edition))
        m_steps[1]->setText(tr(kTip1Mp4First));
}

void HowToDownload10::setHelpLinkText(const QString &text)
{
    m_helpLink->setText(text);
}

void HowToDownload10::setStep1Text(const QString &text)
{
    m_steps[0]->setText(text);
}

void HowToDownload10::setStep2Text(const QString &text)
{
    m_steps[1]->setText(text);
}

void HowToDownload10::setStep3Text(const QString &text)
{
    m_steps[2]->setText(text);
}

void HowToDownload10::onGotItClicked()
{
    close();
}

void HowToDownload10::onCloseClicked()
{
    close();
}

void HowToDownload10::onHelpClicked()
{
    emit sOpenHelpCenter();
    close();
}

void HowToDownload10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    GuideCover::paintDimLayer(this);
}

void HowToDownload10::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
    else
        QDialog::changeEvent(event);
}
