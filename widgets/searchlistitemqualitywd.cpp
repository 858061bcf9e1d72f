/*
 * Fills one row of a format list from the values its builder sets, and answers which file
 * extension to download for it. The calls build on each other: the extension is stored first,
 * setQuality writes the format label from it, and setTrackName appends to that label. The link,
 * ext and quality getters only hand back what was set, while the labels may show something
 * friendlier.
 */
#include "searchlistitemqualitywd.h"

#include "ui_searchlistitemqualitywd.h"

namespace {

// What is known only once downloaded (a lone file's height, a size) reads as unknown rather than as a gap.
QString shownOrUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}

bool extIs(const QString &ext, const char *name)
{
    return ext.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

SearchListItemQualityWd::SearchListItemQualityWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchListItemQualityWd>())
{
    m_ui->setupUi(this);
    m_ui->hqLabel->setPixmap(QPixmap());
    // Bound to toggled rather than clicked, so a row also loses its check mark when an exclusive
    // group unchecks it.
    connect(m_ui->button, &QPushButton::toggled, this, &SearchListItemQualityWd::onButtonToggled);
}

SearchListItemQualityWd::~SearchListItemQualityWd() = default;

QPushButton *SearchListItemQualityWd::button() const
{
    return m_ui->button;
}

// Needs the form to give the button a layout of its own, since that layout is asked without a null
// check.
int SearchListItemQualityWd::contentWidth() const
{
    return m_ui->button->layout()->minimumSize().width();
}

void SearchListItemQualityWd::setMark(const QString &name)
{
    m_ui->hqLabel->setPixmap(QPixmap(QStringLiteral(":/image/quality_%1@2x.png").arg(name)));
}

// Lower-cases the quality first, so "1411K" and "1411k" are treated alike. A kind other than the
// three updates only the quality text; m_kind and the format label stay as they were.
void SearchListItemQualityWd::setQuality(int kind, bool high, const QString &quality)
{
    const QString q = quality.toLower();
    m_quality = q;
    const bool wav = q == QLatin1String("1411k");
    if (kind == Audio) {
        m_kind = kind;
        if (high)
            setMark(QStringLiteral("HQ"));
        // Comes after the HQ test so that it wins: high audio at "1411k" ends with the SQ mark and
        // the format WAV, whatever the extension.
        if (wav)
            setMark(QStringLiteral("SQ"));
        m_ui->formatLabel->setText(wav                   ? QStringLiteral("WAV")
                                       : extIs(m_ext, "m3u8") ? QStringLiteral("MP3")
                                                              : m_ext.toUpper());
    } else if (kind == Video) {
        m_kind = kind;
        if (high)
            setMark(QStringLiteral("HD"));
        if (q == QLatin1String("1440p"))
            setMark(QStringLiteral("2K"));
        else if (q == QLatin1String("2160p"))
            setMark(QStringLiteral("4K"));
        m_ui->formatLabel->setText(extIs(m_ext, "m3u8") || extIs(m_ext, "mpd") ? QStringLiteral("MP4")
                                                                                : m_ext.toUpper());
    } else if (kind == Image) {
        m_kind = kind;
        m_ui->formatLabel->setText(m_ext.toUpper());
    }
    m_ui->qualityLabel->setText(shownOrUnknown(q));
}

// Appends to the label's present text, so "MP4" with the track "English" becomes "MP4 · English".
// Call it once after setQuality, which writes the label anew; a second call alone would append a
// second name.
void SearchListItemQualityWd::setTrackName(const QString &name)
{
    m_trackName = name;
    if (name.isEmpty())
        return;
    m_ui->formatLabel->setText(m_ui->formatLabel->text() + QStringLiteral(" \u00b7 ") + name);
}

void SearchListItemQualityWd::setSizeText(const QString &text)
{
    m_ui->sizeLabel->setText(shownOrUnknown(text.toUpper()));
}

// Audio in "webm" gives "mp3", while "M4A" matches regardless of case and comes back as it was
// set. The format label can differ from this: "m3u8" audio is labelled MP3 but keeps "m3u8" here.
QString SearchListItemQualityWd::downloadExt() const
{
    if (m_kind != Audio)
        return m_ext;
    for (const char *kept : { "m3u8", "m4a", "mpd", "wav" }) {
        if (extIs(m_ext, kept))
            return m_ext;
    }
    return QStringLiteral("mp3");
}

void SearchListItemQualityWd::onButtonToggled(bool bToggled)
{
    m_ui->checkLabel->setPixmap(QPixmap(bToggled ? QStringLiteral(":/image/checked@2x_%1.png").arg(QStringLiteral("tunebrook"))
                                                 : QStringLiteral(":/image/checkable@2x.png")));
}
