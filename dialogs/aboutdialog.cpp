/*
 * Shows the program's name, version and upgrade date with a link line and an update button. The
 * constructor lays the generated form into the base dialog's content frame, fits the window to it
 * and then connects the buttons. The update button starts no check itself: it sets a flag and
 * closes, and the opener reads the flag afterwards. The translated texts go through one routine,
 * used at construction and again on a language change.
 */
#include "aboutdialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/shellhelpers.h"
#include "data/pages.h"
#include "remote/appurl.h"
#include "ui_aboutdialog.h"

#include <QDebug>
#include <QEvent>

namespace {

const char kAccent[] = "rgba(28, 141, 252, 1)";

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::AboutDialog)
{
    setDialogKeysEnabled(true);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(365);
    m_ui->setupUi(contentFrame());
    // The cross lies over the form's rows, outside its layout.
    m_ui->closeBtn->raise();
    adjustToContent();
    setBorderRadius(16);
    const QRect shown = geometry();
    // Takes 40 pixels off the top and 40 off the bottom, so the centre stays put: a window 600
    // high at top 100 becomes 520 high at top 140, its middle still at 400. It must follow
    // adjustToContent, since it starts from the geometry found after it.
    setGeometry(shown.left(), shown.top() + 40, shown.width(), shown.height() - 80);
    const AppInfo *info = AppInfo::instance();
    m_ui->label_2->setText(info->appName());
    m_ui->labelDate->setText(info->upgradeDate());
    m_ui->labelVersion->setText(info->version());
    retranslate();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_ui->learnMoreLabel, &StdLabel::sClicked, this, &AboutDialog::onLearnMoreClicked);
    connect(m_ui->checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
}

AboutDialog::~AboutDialog()
{
    delete m_ui;
}

void AboutDialog::retranslate()
{
    m_ui->retranslateUi(contentFrame());
    // The line is rebuilt, not emptied: a language switch must not leave the dialog without it.
    m_ui->learnMoreLabel->setText(learnMoreText());
}

QString AboutDialog::learnMoreText() const
{
    const QString appName = AppInfo::instance()->appName();
    if (AppInfo::instance()->hideUser())
        return tr("<html><head/><body><p><span style=\"font-size:14px;\">%1 is available on Windows, macOS. "
                  "</span><span style=\"font-size:14px; color: %2; \">Learn More &gt;</span></p></body></html>")
            .arg(appName, AppColor::instance()->appButton());
    // The two texts number their places differently: in the one above %1 is the name and %2 the
    // colour, here %1 is the colour and %2 the name. The arguments must be kept in step with that.
    return tr("<html><head/><body><p><span style=\"font-size:14px;font-family: 'Poppins', 'Microsoft YaHei';\">%2 is "
              "available on Windows, macOS and Android. </span><span style=\"font-size:14px;                         "
              "        color:%1;font-family: 'Poppins', 'Microsoft YaHei';\">Learn More &gt;</span></p></body></html>")
        .arg(QLatin1String(kAccent), appName);
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // Being in no layout, the cross is placed by hand at each resize: in a window 600 wide, a
    // cross 30 wide lands at 600 - 30 - 55 = 515.
    m_ui->closeBtn->move(geometry().width() - m_ui->closeBtn->width() - 55, 20);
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
        // This path leaves the dialog open, unlike the one below.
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
