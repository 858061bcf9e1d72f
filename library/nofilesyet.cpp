/*
 * Shows a hint whose label works as a link: the chosen wording decides which Pages signal a click
 * raises. Both wordings pass through setLink, which remembers the choice so that a language change
 * can build the same text again.
 */
#include "nofilesyet.h"

#include "ui_nofilesyet.h"

#include "data/pages.h"

namespace {

const char *const kAccentColor = "rgba(28, 141, 252, 1)";

} // namespace

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::NoFilesYet>())
{
    m_ui->setupUi(this);
    m_ui->stackedWidget->setCurrentIndex(0);
}

NoFilesYet::~NoFilesYet() = default;

void NoFilesYet::setHomeLinkText()
{
    setLink(HomeLink,
            tr("<html><head/><body><p>Please try to search keywords or paste URL from <span "
               "style=\"text-decoration: underline; color:%1;\">Home</span> to download files.</p></body></html>"));
}

void NoFilesYet::setDownloadedLinkText()
{
    setLink(DownloadedLink,
            tr("<html><head/><body><p style=\"font-family: 'Poppins', 'Microsoft YaHei'; font-size: 14px;\">If you "
               "can't find the downloaded file, you can check on <span style=\"text-decoration: underline; "
               "color:%1; font-family: 'Poppins', 'Microsoft YaHei'; font-size: 16px;\">Downloaded</span>.</p>"
               "</body></html>"));
}

void NoFilesYet::setLink(LinkMode mode, const QString &text)
{
    m_linkMode = mode;
    // Without this, each change of wording would add a connection and one click would open both
    // pages. On the first call the connection is still empty and nothing happens.
    disconnect(m_linkConnection);
    m_ui->toOtherPageLabel->setText(text.arg(QLatin1String(kAccentColor)));
    m_linkConnection = connect(m_ui->toOtherPageLabel, &StdLabel::sClicked, Pages::instance(),
                               mode == HomeLink ? &Pages::sGotoHome : &Pages::sGotoDownloaded);
}

void NoFilesYet::onLanguageChanged()
{
    // This may overwrite the link label, so its text is set again afterwards.
    m_ui->retranslateUi(this);
    if (m_linkMode == DownloadedLink)
        setDownloadedLinkText();
    else
        setHomeLinkText();
}
