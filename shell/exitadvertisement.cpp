/*
 * Shows a web page in a window of its own and reports once when it is over. One single-shot timer
 * serves two limits in turn, first the wait for the page and then its time on screen. A failed
 * load, a closed window and a timeout all meet in finish().
 */
#include "exitadvertisement.h"

#include "browser/cefviewwidget.h"
#include "browser/fullframewebview.h"
#include "services/ad.h"

#include <QDebug>
#include <QUrl>

namespace {

const char kExitKey[] = "Exit";

} // namespace

// Only a web page: an answer of the service must not put a local file or a script in the window.
QString ExitAdvertisement::url()
{
    const AdItemPtr item = Ad::instance()->adItem(QLatin1String(kExitKey));
    if (!item)
        return QString();
    const QString scheme = QUrl(item->url).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? item->url : QString();
}

ExitAdvertisement::ExitAdvertisement(const QString &url, const QRect &frame, QObject *parent)
    : QObject(parent)
    , m_window(std::make_unique<FullFrameWebview>(nullptr))
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        qInfo() << "[ExitAdvertisement] time is up";
        finish();
    });
    m_limit.start(kLoadWaitMs);
    m_window->setGeometry(frame);
    m_window->loadUrl(url, true, FullFrameWebview::defaultPageType);
    connect(m_window.get(), &FullFrameWebview::sClosed, this, &ExitAdvertisement::finish);
    connect(m_window->view(), &CefViewWidget::sLoadFinished, this, &ExitAdvertisement::onLoaded);
    connect(m_window->view(), &QCefView::loadError, this, [this] { onLoaded(false); });
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

ExitAdvertisement::~ExitAdvertisement() = default;

void ExitAdvertisement::onLoaded(bool ok)
{
    if (!ok) {
        qInfo() << "[ExitAdvertisement] the page did not load";
        finish();
        return;
    }
    // A later load in the same window does not start the 60 seconds again.
    if (!m_loaded) {
        m_loaded = true;
        m_limit.start(kLongestShowMs);
    }
}

void ExitAdvertisement::finish()
{
    // Set before the window is hidden, so a repeated call cannot emit the signal twice.
    if (m_finished)
        return;
    m_finished = true;
    m_limit.stop();
    m_window->hide();
    emit sFinished();
}
