/*
 * Keeps a grid of site tiles in step with a JSON object that holds one array of sites per
 * interface language. setUrl draws the copy kept in Config and asks for a fresh one, and the timer
 * repeats the request. The reply comes back through a signal and is matched by m_requestId. A
 * usable reply is stored and drawn, another falls back on the stored copy, and two signals tell
 * the owner how it ended.
 */
#include "musichomesitesblockwd.h"

#include "data/config.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "home/musichomesite.h"
#include "services/user.h"
#include "ui_musichomesitesblockwd.h"

#include <QDebug>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The network error of the engine's transfers: shown as such, without falling back on the cache.
constexpr int kNetworkErrorCode = 6;
constexpr int kHttpOk = 200;

// Text that is not a JSON object, empty text included, gives an empty object, which the callers
// take as no data.
QJsonObject objectOfText(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

MusicHomeSitesBlockWd::MusicHomeSitesBlockWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MusicHomeSitesBlockWd)
{
    m_ui->setupUi(this);
    connect(&m_timer, &QTimer::timeout, this, &MusicHomeSitesBlockWd::onTimeout);
    m_timer.start(kRefreshMs);
    connect(Grabhiveutil::instance(), &Grabhiveutil::sPerformRemoteUrl, this,
            &MusicHomeSitesBlockWd::onPerformRemoteUrl);
}

MusicHomeSitesBlockWd::~MusicHomeSitesBlockWd()
{
    delete m_ui;
}

void MusicHomeSitesBlockWd::setUrl(const QString &url)
{
    m_url = url;
    const QString cached = Config::instance()->homeSitesData();
    const QJsonDocument document = QJsonDocument::fromJson(cached.toUtf8());
    if (!cached.isEmpty() && document.isObject()) {
        m_sitesData = document.object();
        layoutSites(m_sitesData);
    }
    getData();
}

void MusicHomeSitesBlockWd::getData()
{
    // One request at a time, so m_requestId always names the one awaited. A call skipped here is
    // not queued: the next tick tries again.
    if (m_pending || isHidden() || m_url.isEmpty())
        return;
    m_pending = true;
    // The key goes in the body of a POST, so it never shows in an address or the log.
    const QJsonObject body { { QStringLiteral("encryption_key"), User::encryptionKey() } };
    m_requestId = Grabhiveutil::instance()->httpRequest(
        m_url, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)), true);
    qDebug() << "[MusicHomeSitesBlockWd]" << m_url << " [Sites]" << m_requestId << " BEGIN";
}

void MusicHomeSitesBlockWd::onTimeout()
{
    getData();
}

QJsonObject MusicHomeSitesBlockWd::sitesOfReply(int httperror, const QString &response)
{
    if (httperror != kHttpOk)
        return {};
    return objectOfText(response).value(QLatin1String("data")).toObject();
}

void MusicHomeSitesBlockWd::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    // The id picks out this block's reply from others on the same signal, and m_pending drops a
    // second delivery of it.
    if (callbackId != m_requestId || !m_pending)
        return;
    qDebug() << "[MusicHomeSitesBlockWd]" << callbackId << " END [" << httperror << "]" << response.left(200);
    // Cleared before the early returns below, or a failed request would block each later one.
    m_pending = false;
    Config *config = Config::instance();
    const QString cached = config->homeSitesData();
    if (httperror == kNetworkErrorCode) {
        emit sShowNetworkError();
        return;
    }
    // A status other than 200 and a body without a "data" object both come out empty here and so
    // take the cached copy below.
    m_sitesData = sitesOfReply(httperror, response);
    if (m_sitesData.isEmpty()) {
        m_sitesData = objectOfText(cached);
        if (m_sitesData.isEmpty()) {
            emit sShowNetworkError();
            return;
        }
    }
    // QJsonObject writes its keys in sorted order, so equal data gives equal text and the settings
    // are written only on a real change.
    const QString text = QString::fromUtf8(QJsonDocument(m_sitesData).toJson(QJsonDocument::Indented));
    if (text != cached)
        config->setHomeSitesData(text);
    layoutSites(m_sitesData);
    emit sHideNetworkError();
}

void MusicHomeSitesBlockWd::clearSites()
{
    // Deleting a tile also takes its item out of the layout, so the loop below meets only what is
    // left.
    for (MusicHomeSite *site : findChildren<MusicHomeSite *>(QString(), Qt::FindDirectChildrenOnly))
        delete site;
    // The spacer row of the last layout goes too, so rows never pile up below the tiles.
    while (QLayoutItem *item = m_ui->horizontalLayout_2->takeAt(0))
        delete item;
}

void MusicHomeSitesBlockWd::layoutSites(const QJsonObject &sitesData)
{
    clearSites();
    QJsonArray sites;
    if (!sitesData.isEmpty()) {
        // A language with no sites of its own gets the English ones.
        sites = sitesData.value(StoragePath::instance()->savedUiLanguage()).toArray();
        if (sites.isEmpty())
            sites = sitesData.value(QLatin1String("en")).toArray();
    }
    int n = 0;
    for (const QJsonValue &value : qAsConst(sites)) {
        const QJsonObject site = value.toObject();
        auto *tile = new MusicHomeSite(this);
        tile->setTitle(site.value(QLatin1String("name")).toString());
        tile->setUrl(site.value(QLatin1String("url")).toString());
        tile->setIconUrl(site.value(QLatin1String("icon")).toString());
        // Filled row by row: the eleventh tile, n = 10, goes to row 1, column 2.
        m_ui->horizontalLayout_2->addWidget(tile, n / kColumns, n % kColumns);
        ++n;
    }
    // Rounded up: 10 tiles give 17 / 8 = 2 rows, so the spacer lands in row 2, just under them.
    const int rows = (n + kColumns - 1) / kColumns;
    m_ui->horizontalLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), rows,
                                      0);
}
