/*
 * Builds the overlay by hand, keeps its text in step with the language and the download settings,
 * and places the bubble on request. Both wordings are set in the constructor, then again on a
 * language change; the tip text alone also follows the two Config signals for format and quality.
 * The link, the button and a click beside the bubble all close the overlay and clear the same
 * first-time flag in Config, and the button then emits a signal as well. The owner calls pointAt
 * once it knows where the target is, and the overlay sizes itself to its parent.
 */
#include "howtodownloadforsearch.h"

#include "app/appcolor.h"
#include "data/config.h"
#include "widgets/outsideclick.h"
#include "widgets/stdlabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRect>

namespace {

// An MP4 quality from this value up is named by a word instead of its number: 1080 reads "1080p",
// 8640 reads "Best".
constexpr int kBestQuality = 8640;
// The settings button in the bubble, and the room between it and the link beside it.
constexpr QRect kSettingsButton(220, 136, 100, 32);
// Also decides how wide the link may be, since retranslate ends it this far before the button.
constexpr int kSettingsGap = 8;
// The tip of the bubble picture's tail, on its left edge.
constexpr QPoint kTailTip(6, 78);

} // namespace

HowToDownloadForSearch::HowToDownloadForSearch(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("HowToDownloadForSearch"));
    resize(1024, 640);
    setMinimumSize(1024, 640);
    setStyleSheet(QStringLiteral("QPushButton {\nborder: none;\nbackground: #51B1F3;\nborder-radius: 8px;\nfont-size: "
                                 "12px;\n\ncolor: #FFFFFF;\n}\n\n\n\nQWidget {\nbackground: transparent;\n}\n\nQFrame "
                                 "{\nborder: none;\n}"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    layout->addWidget(background);
    m_bubble = new QWidget(background);
    m_bubble->setObjectName(QStringLiteral("widget"));
    m_bubble->setGeometry(324, 122, 344, 187);
    m_bubble->setFixedSize(344, 187);
    m_bubble->setAttribute(Qt::WA_StyledBackground);
    // The leading dot limits the rule to plain QWidget objects, so the label and the buttons
    // inside, being subclasses, don't draw the picture again.
    m_bubble->setStyleSheet(QStringLiteral(".QWidget  {\nbackground-image: url(:/image/fast_download_tip.png);\n}"));
    m_tipLabel = new QLabel(m_bubble);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setGeometry(36, 26, 271, 121);
    m_tipLabel->setStyleSheet(QStringLiteral("background: transparent;\ncolor: #FFFFFF;\nfont-size: 14px;"));
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLabel->setWordWrap(true);
    m_close = new StdLabel(m_bubble);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setGeometry(37, 148, 181, 16);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(QStringLiteral("font-size: 12px;\ntext-decoration: underline;\ncolor: #FEFEFE;\n"
                                          "line-height: 16px;"));
    m_gotoSettings = new QPushButton(m_bubble);
    m_gotoSettings->setObjectName(QStringLiteral("gotoSettings"));
    m_gotoSettings->setGeometry(kSettingsButton);
    m_gotoSettings->setFixedHeight(kSettingsButton.height());
    m_gotoSettings->setCursor(Qt::PointingHandCursor);
    retranslate();

    setAttribute(Qt::WA_TranslucentBackground);
    updateTipText();
    // A sheet on a nearer ancestor wins over the one set on the whole frame, so these button
    // colours replace the #51B1F3 above while its radius and font size still apply.
    background->setStyleSheet(background->styleSheet()
                              + QStringLiteral("QPushButton { background: %1; color: %3;}QPushButton:hover { "
                                               "background: %2; }")
                                    .arg(QStringLiteral("rgba(28, 141, 252, 1)"),
                                         QStringLiteral("rgba(28, 141, 252, 0.7)"),
                                         AppColor::instance()->appButtonText()));
    connect(m_close, &StdLabel::sClicked, this, &HowToDownloadForSearch::closeDialog);
    // The tip spreads over the whole page but only its bubble is seen: a click beside it answers it as "OK, I see."
    // does and reaches the row under it.
    OutsideClick::install(this, m_bubble, [this] { closeDialog(); });
    connect(m_gotoSettings, &QPushButton::clicked, this, &HowToDownloadForSearch::gotoSettings);
    // The settings may change while the tip is up, and the sentence names both values, so either
    // change rebuilds it.
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this, &HowToDownloadForSearch::updateTipText);
    connect(Config::instance(), &Config::sSettingDownloadQualityChanged, this,
            &HowToDownloadForSearch::updateTipText);
}

HowToDownloadForSearch::~HowToDownloadForSearch() = default;

// Needs the button's new text in place before it measures: sizeHint depends on the text and, after
// polishing, on the style sheet's font. The constructor and changeEvent both come through here.
void HowToDownloadForSearch::retranslate()
{
    m_close->setText(tr("OK, I see."));
    m_gotoSettings->setText(tr("Settings"));
    // A word longer than the English one widens the button to the left, its right edge kept; the link beside it
    // ends before it.
    m_gotoSettings->ensurePolished();
    const int width = qMax(kSettingsButton.width(), m_gotoSettings->sizeHint().width());
    // The right edge stays at x 320. A hint of 130 puts the button at 320 - 130 = 190, and the
    // link then gets 190 - 8 - 37 = 145 pixels; at the usual width of 100 it gets 220 - 8 - 37 =
    // 175.
    m_gotoSettings->setGeometry(kSettingsButton.right() + 1 - width, kSettingsButton.y(), width,
                                kSettingsButton.height());
    m_close->setFixedWidth(m_gotoSettings->x() - kSettingsGap - m_close->x());
}

// The comparison is case-sensitive, so the format must arrive in capitals, as updateTipText passes
// it; "mp4" would fall through to the "k" form.
QString HowToDownloadForSearch::qualityText(const QString &upperFormat, int quality)
{
    if (upperFormat == QLatin1String("MP4"))
        return quality < kBestQuality ? QString::number(quality) + QLatin1Char('p') : tr("Best");
    return QString::number(quality) + QLatin1Char('k');
}

void HowToDownloadForSearch::updateTipText()
{
    Config *config = Config::instance();
    const QString format = config->downloadFormat().toUpper();
    const QString quality = qualityText(format, config->downloadQuality());
    // The format goes in twice, as %1 in the sentence and as %3 in the quoted button name. A
    // translation may reorder the places but must keep all three.
    m_tipLabel->setText(tr("<html><head/><body><p><span style=\"font-size:16px;\">Click \"%3<span "
                           "style=\"font-size:16px;\">\" to download with just one-click. Your current format and "
                           "quality are %1 and %2.</span></p></body></html>")
                            .arg(format, quality, format));
}

void HowToDownloadForSearch::pointAt(const QPoint &globalPoint)
{
    // A resize just before has not placed the bubble's area inside the margins yet.
    layout()->activate();
    // The target is converted into the coordinates of the bubble's parent, then moved back by the
    // tail's offset: a target at (400, 300) there puts the bubble's corner at (394, 222).
    m_bubble->move(m_bubble->parentWidget()->mapFromGlobal(globalPoint) - kTailTip);
}

void HowToDownloadForSearch::closeDialog()
{
    close();
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
}

void HowToDownloadForSearch::gotoSettings()
{
    close();
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
    emit sOpenSettings();
}

// Accepting every key press ends it here, so none travels on to the parent widget.
void HowToDownloadForSearch::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void HowToDownloadForSearch::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Whatever size was asked for, the overlay goes back to covering its parent from the corner.
    // The nested call ends by itself, because setting an unchanged geometry sends no further
    // resize event. Without a parent the requested size stands.
    if (QWidget *owner = parentWidget())
        setGeometry(0, 0, owner->width(), owner->height());
}

void HowToDownloadForSearch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateTipText();
    } else {
        QWidget::changeEvent(event);
    }
}
