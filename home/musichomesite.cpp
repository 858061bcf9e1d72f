/*
 * Fills one site tile and answers its click. The tile's owner sets a title, a site address and an
 * icon address; the site address is only stored until the button is clicked, when Pages opens it
 * and a click event goes to the analytics. The icon is set in two steps, a bundled picture at once
 * and the fetched one later.
 */
#include "musichomesite.h"

#include "app/ganalytics.h"
#include "data/pages.h"
#include "ui_musichomesite.h"
#include "widgets/picturefetcher.h"

#include <QGraphicsDropShadowEffect>

namespace {

const char kDefaultIcon[] = ":/image/home_page_default_site_icon.png";
constexpr int kIconSide = 40;

} // namespace

MusicHomeSite::MusicHomeSite(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MusicHomeSite)
{
    m_ui->setupUi(this);
    connect(m_ui->homeSite, &QPushButton::clicked, this, &MusicHomeSite::onBtnClicked);
}

MusicHomeSite::~MusicHomeSite()
{
    delete m_ui;
}

void MusicHomeSite::setTitle(const QString &title)
{
    m_ui->homeSiteTitle->setText(title);
}

void MusicHomeSite::setUrl(const QString &url)
{
    m_url = url;
}

void MusicHomeSite::setIconUrl(const QString &iconUrl)
{
    // Set before the fetch, so an empty icon address or a null picture still leaves an icon.
    m_ui->homeSiteIcon->setPixmap(QPixmap(QString::fromLatin1(kDefaultIcon)));
    if (!iconUrl.isEmpty()) {
        PictureFetcher::instance()->fetchScaled(iconUrl, kIconSide, this, [this](const QPixmap &picture) {
            if (!picture.isNull())
                m_ui->homeSiteIcon->setPixmap(picture);
        });
    }
    // setGraphicsEffect deletes the effect set before, so repeated calls don't pile up shadows.
    auto *shadow = new QGraphicsDropShadowEffect(m_ui->homeSiteIcon);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    m_ui->homeSiteIcon->setGraphicsEffect(shadow);
}

void MusicHomeSite::onBtnClicked()
{
    Pages::instance()->browseUrl(m_url, false);
    GAnalytics::instance()->sendEvent(QStringLiteral("sites_click"));
}
