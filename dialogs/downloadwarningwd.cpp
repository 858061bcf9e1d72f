/*
 * Builds a warning bar in code, with a wrapped label and a cross, and fits its height to language
 * and width. Construction, a resize and a language change all go through refreshText, which sets
 * both height and text. The height is always a fixed one, so from outside only the width is free.
 */
#include "downloadwarningwd.h"

#include "app/hivetranslatormanage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kTallHeight = 68;
constexpr int kLowestHeight = 52;
// The label's share of the bar's width: the side margins, the gap and the cross.
constexpr int kBesideLabel = 28 + 28 + 10 + 28;

} // namespace

DownloadWarningWd::DownloadWarningWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DownloadWarningWdClass"));
    resize(998, 52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(52);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    widget->setAttribute(Qt::WA_StyledBackground);
    // The rule has no selector, so it reaches the label and the cross too; WA_StyledBackground
    // above makes the plain widget paint it.
    widget->setStyleSheet(QStringLiteral("background:%1").arg(QStringLiteral("rgba(28, 141, 252, 1)")));
    layout->addWidget(widget);
    auto *grid = new QGridLayout(widget);
    grid->setSpacing(0);
    grid->setContentsMargins(28, 0, 28, 0);
    // This spacer and its twin in row 2 both stretch, which keeps the label and the cross in the
    // middle of a taller bar.
    grid->addItem(new QSpacerItem(20, 9, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding), 0, 0);
    m_label = new QLabel(widget);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_label->setStyleSheet(QStringLiteral("font-weight:460;\ncolor:white;\n"));
    m_label->setWordWrap(true);
    grid->addWidget(m_label, 1, 0);
    // This gap of 10 is counted in kBesideLabel, like the side margins and the cross; change them
    // together.
    grid->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 1);
    m_closeBtn = new QPushButton(widget);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(28, 28);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border:0px;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/close-56x56.png")));
    m_closeBtn->setIconSize(QSize(28, 28));
    grid->addWidget(m_closeBtn, 1, 2);
    grid->addItem(new QSpacerItem(20, 9, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding), 2, 0);
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { hide(); });
    refreshText();
}

DownloadWarningWd::~DownloadWarningWd() = default;

void DownloadWarningWd::fitHeightToLanguage()
{
    static const QStringList tall { QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("pt"),
                                    QStringLiteral("pl"), QStringLiteral("es") };
    if (tall.contains(HiveTranslatorManage::instance()->language()))
        m_tall = true;
    if (m_tall) {
        setFixedHeight(kTallHeight);
        return;
    }
    // Elsewhere the bar takes the height its wrapped text needs, so no line is cut off.
    const int needed = m_label->heightForWidth(qMax(1, width() - kBesideLabel)) + 16;
    // At a width of 998 the label has 998 - 94 = 904 pixels. A text 50 high there needs 66 and
    // gets it; one 30 high needs 46 and gets 52. The qMax(1, ...) above keeps the label's width
    // positive in a bar narrower than 94.
    setFixedHeight(qMax(kLowestHeight, needed));
}

void DownloadWarningWd::refreshText()
{
    fitHeightToLanguage();
    m_label->setText(tr("For YouTube download: Downloading too many videos in a short time may result in a temporary "
                        "IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and "
                        "reducing the maximum number of Max download tasks(e.g., 3 or fewer)."));
}

void DownloadWarningWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Another width wraps the text differently. Setting the height can raise one more resize
    // event, but the same width and text give the same height again, so the chain ends.
    refreshText();
}

void DownloadWarningWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshText();
    else
        QWidget::changeEvent(event);
}
