/*
 * Chooses a headline by search type and offers a contact line that opens the help page.
 * setSearchType keeps the type, so the headline can be chosen again after a language change. The
 * contact line has two masters, setContactVisible and the headline, and the later call wins.
 */
#include "searchnofoundurl.h"

#include "ui_searchnofoundurl.h"

#include "data/pages.h"

#include <QEvent>

SearchNoFoundUrl::SearchNoFoundUrl(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchNoFoundUrl>())
{
    m_ui->setupUi(this);
    m_ui->frame_2->setFrameShape(QFrame::NoFrame);
    setContactText();
    connect(m_ui->label_contact, &StdLabel::sClicked, this, &SearchNoFoundUrl::onContactUsClicked);
}

SearchNoFoundUrl::~SearchNoFoundUrl() = default;

void SearchNoFoundUrl::setContactText()
{
    m_ui->label_contact->setText(
        tr("<html><head/><body><p>You've entered an invalid URL or the site is not supported. <br/>Please enter "
           "some words to try again or <span style=\"color: %1;\">contact us &gt;</span></p></body></html>")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)")));
}

void SearchNoFoundUrl::setSearchType(const QString &searchType)
{
    m_searchType = searchType;
    applyHeadline();
}

void SearchNoFoundUrl::applyHeadline()
{
    const QString &type = m_searchType;
    if (type == QLatin1String("yt_channel_videos") || type == QLatin1String("yt_channel_shorts")
        || type == QLatin1String("yt_channel_streams")) {
        m_ui->label_2->setText(tr("This channel has no videos."));
        // Nothing in applyHeadline shows the line again, so for a later type that needs it the
        // caller has to use setContactVisible(true).
        m_ui->label_contact->hide();
    } else if (type == QLatin1String("tiktok_account_videos")) {
        m_ui->label_2->setText(tr("This user has not published any videos."));
        m_ui->label_contact->hide();
    } else if (type == QLatin1String("tiktok_account_liked")) {
        m_ui->label_2->setText(tr("This user's liked videos are private or empty."));
    } else if (type == QLatin1String("tiktok_account_favorites")) {
        m_ui->label_2->setText(tr("This user's favorites are empty."));
    } else {
        // An empty type, as before the first setSearchType, ends here too.
        m_ui->label_2->setText(tr("No results found"));
    }
}

void SearchNoFoundUrl::setContactVisible(bool visible)
{
    m_ui->label_contact->setVisible(visible);
}

void SearchNoFoundUrl::onLanguageChanged()
{
    setWindowTitle(QCoreApplication::translate("SearchNoFoundUrl", "SearchNoFoundUrl"));
    setContactText();
}

void SearchNoFoundUrl::onContactUsClicked()
{
    Pages::instance()->gotoHelp();
}

void SearchNoFoundUrl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QCoreApplication::translate("SearchNoFoundUrl", "SearchNoFoundUrl"));
        // The headline depends on the type, so it is chosen afresh in the new language; the
        // contact line is redone in onLanguageChanged.
        applyHeadline();
    }
    QWidget::changeEvent(event);
}
