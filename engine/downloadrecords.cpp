/*
 * Turns quality texts into request bodies and sends them through one shared network object. The
 * static builders keep nothing between calls, and both public post methods end in the private
 * post(), which moves itself to this object's own thread before it touches the network object or
 * the count of open requests. That count therefore needs no lock. A request that fails is neither
 * repeated nor reported.
 */
#include "engine/downloadrecords.h"

#include "app/appinfo.h"
#include "app/linkextraction.h"
#include "platform/systeminfo.h"
#include "remote/appurl.h"
#include "remote/serviceorigins.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

namespace {

constexpr int kBatchRecordPort = 8086;

QJsonObject recordOf(const QString &quality)
{
    return { { "application", AppInfo::instance()->version() },
             { "product", AppUrl::instance()->argProductName() },
             { "quality", quality },
             { "system", DownloadRecords::systemText() } };
}

} // namespace

DownloadRecords *DownloadRecords::instance()
{
    // The first call fixes the thread this object lives on, so it belongs on the application
    // object's thread; a QObject cannot take a parent from another thread.
    static DownloadRecords *const records = new DownloadRecords(QCoreApplication::instance());
    return records;
}

DownloadRecords::DownloadRecords(QObject *parent)
    : QObject(parent)
{
}

QString DownloadRecords::systemText()
{
    return QString::fromLatin1(QUrl::toPercentEncoding(systemNameField()));
}

QByteArray DownloadRecords::singleBody(const QString &quality)
{
    // All four values go into one arg() call, which fills the places in a single pass. With
    // chained calls, a "%20" from the encoded system text would itself be read as a place marker.
    return QStringLiteral("product=%1&quality=%2&system=%3&application=%4")
        .arg(AppUrl::instance()->argProductName(), quality, systemText(), AppInfo::instance()->version())
        .toUtf8();
}

QByteArray DownloadRecords::batchBody(const QStringList &qualities)
{
    QJsonArray records;
    for (const QString &quality : qualities)
        records.append(recordOf(quality));
    return QJsonDocument(QJsonObject { { "records", records } }).toJson(QJsonDocument::Compact);
}

QString DownloadRecords::batchQualityText(const QJsonObject &entry)
{
    const QString type = entry.value(QLatin1String("checkedType")).toString();
    const QString quality = entry.value(QLatin1String("checkedQuality")).toString();
    if (type == QLatin1String("music"))
        return quality + QLatin1Char('k');
    if (type == QLatin1String("image"))
        return quality;
    // An entry without a type also ends here: "720" alone gives "720p", and an entry with neither
    // key gives just "p".
    return quality + QLatin1Char('p');
}

QString DownloadRecords::batchRecordUrl()
{
    const QByteArray configured = qgetenv("TUNEBROOK_BATCH_RECORD_URL");
    if (!configured.isEmpty())
        return QString::fromUtf8(configured);
    // Only the host is kept from the built-in origin; scheme, port and path are set here.
    QUrl url(builtInBackendOrigin());
    url.setScheme(QStringLiteral("https"));
    url.setPort(kBatchRecordPort);
    url.setPath(QStringLiteral("/batchDownloadRecord"));
    return url.toString();
}

void DownloadRecords::postDownloadRecord(const QString &quality)
{
    const QString address = AppUrl::instance()->downloadRecord();
    const QByteArray body = singleBody(quality);
    // The body is logged behind a question mark for reading only; it is sent as the POST body, and
    // the line is written even when the address is then refused.
    qInfo() << "quality is " << address + QLatin1Char('?') + QString::fromUtf8(body);
    if (isValidUrl(address))
        post(address, body);
}

void DownloadRecords::postBatchDownloadRecord(const QStringList &qualities)
{
    post(batchRecordUrl(), batchBody(qualities));
}

void DownloadRecords::post(const QString &address, const QByteArray &body)
{
    // The copy queued here captures both values, so the caller's strings may go away; it runs once
    // this object's thread returns to its event loop.
    if (thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(
            this, [this, address, body] { post(address, body); }, Qt::QueuedConnection);
        return;
    }
    const QUrl url(address);
    // QUrl counts a relative address as valid, so the empty scheme has to be tested as well.
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    // Each record on a fresh connection; but clearing the caches also ends the network object's worker thread, and
    // a record still on its way there would be lost.
    if (m_posting == 0) {
        m_network.clearAccessCache();
        m_network.clearConnectionCache();
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_network.post(request, body);
    ++m_posting;
    // Nobody reads the answer; the reply is only freed.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // finished also comes after an error, so the count returns to 0 and the next record can
        // clear the caches again.
        --m_posting;
        reply->deleteLater();
    });
}
