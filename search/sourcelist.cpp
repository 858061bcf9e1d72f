/*
 * Offers the search sources as a drop-down and reports the chosen one as a text. A click goes
 * through choose, which emits the source and may count it for analytics, but leaves the check mark
 * alone until setCurrentSource is called. The list hides itself when the pointer or the focus
 * leaves it, and m_pointerInside keeps it open while the pointer passes from the title bar into
 * it.
 */
#include "sourcelist.h"

#include "ui_sourcelist.h"

#include "app/ganalytics.h"
#include "app/productconfig.h"

#include <QGraphicsDropShadowEffect>
#include <QPixmap>

namespace {

const char kAccent[] = "rgba(28, 141, 252, 1)";

} // namespace

SourceList::SourceList(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SourceList>())
{
    m_ui->setupUi(this);
    applyEditionRule(editionWord());
    setCurrentSource(YouTube);
    connect(m_ui->youtubeBtn, &QPushButton::clicked, this, &SourceList::onYoutubeBtnClicked);
    connect(m_ui->youtubeMusicBtn, &QPushButton::clicked, this, &SourceList::onYoutubeMusicBtnClicked);
    connect(m_ui->jamendoBtn, &QPushButton::clicked, this, &SourceList::onJamendoBtnClicked);
    connect(m_ui->fourSharedBtn, &QPushButton::clicked, this, &SourceList::onFourSharedBtnClicked);
    connect(m_ui->soundCloudBtn, &QPushButton::clicked, this, &SourceList::onSoundCloudBtnClicked);
    // The signal is wired to the object's own slot, so emitting it from outside closes the list
    // unless the pointer is inside.
    connect(this, &SourceList::sSearchTitleLeave, this, &SourceList::onSearchTitleLeave);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

SourceList::~SourceList() = default;

void SourceList::setCurrentSource(int index)
{
    m_current = index;
    // The order must follow the Source enum, since the position in this array is the index.
    // YouTubeMusic is 4 and therefore stands last.
    const struct
    {
        QLabel *check;
        QLabel *text;
    } entries[] = { { m_ui->youtubeBtnCheckbox, m_ui->youtubeBtnText },
                    { m_ui->jamendoBtnCheckbox, m_ui->jamendoBtnText },
                    { m_ui->fourSharedBtnCheckbox, m_ui->fourSharedBtnText },
                    { m_ui->soundCloudBtnCheckbox, m_ui->soundCloudBtnText },
                    { m_ui->ytbMusicBtnCheckbox, m_ui->ytbMusicBtnText } };
    for (int i = 0; i < int(std::size(entries)); ++i)
        markEntry(entries[i].check, entries[i].text, i == index);
}

void SourceList::applyEditionRule(const QString &productWord)
{
    // Hiding an entry does not shift the indexes, so SoundCloud stays 3 in an edition without the
    // two buttons.
    const bool full = productWord != QLatin1String("norvel");
    m_ui->jamendoBtn->setVisible(full);
    m_ui->fourSharedBtn->setVisible(full);
}

void SourceList::markEntry(QLabel *check, QLabel *text, bool marked)
{
    check->setPixmap(QPixmap(marked ? QStringLiteral(":/image/checked@2x.png")
                                    : QStringLiteral(":/image/checkable@2x.png")));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(marked ? QLatin1String(kAccent) : QLatin1String("#9C9C9C")));
}

void SourceList::choose(const QString &source, const QString &analyticsValue)
{
    // Directly connected receivers run before the analytics event is sent. An empty analytics
    // value means the choice is not counted.
    emit sUseSource(source);
    if (!analyticsValue.isEmpty())
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_source"),
                                          QStringLiteral("search_type"), analyticsValue);
}

void SourceList::onYoutubeBtnClicked()
{
    choose(QStringLiteral("youtube"), QStringLiteral("youtube"));
}

void SourceList::onYoutubeMusicBtnClicked()
{
    choose(QStringLiteral("youtubeMusic"), QString());
}

void SourceList::onJamendoBtnClicked()
{
    choose(QStringLiteral("jamendo"), QStringLiteral("jamendo"));
}

void SourceList::onFourSharedBtnClicked()
{
    // The two spellings go to different readers: the first to receivers of sUseSource, the second
    // to analytics.
    choose(QStringLiteral("fourshared"), QStringLiteral("4shared"));
}

void SourceList::onSoundCloudBtnClicked()
{
    choose(QStringLiteral("soundcloud"), QStringLiteral("soundcloud"));
}

void SourceList::onSearchTitleLeave()
{
    // If the pointer has already entered the list, enterEvent has set the flag and the list stays
    // open.
    if (!m_pointerInside)
        hide();
}

void SourceList::enterEvent(QEvent *event)
{
    m_pointerInside = true;
    show();
    QFrame::enterEvent(event);
}

void SourceList::leaveEvent(QEvent *event)
{
    m_pointerInside = false;
    hide();
    QFrame::leaveEvent(event);
}

void SourceList::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus closes the list even while the pointer is inside.
    hide();
    QFrame::focusOutEvent(event);
}
