/*
 * Registers the resource bundle next to the program and keeps its JSON documents in one
 * process-wide object that the getters read. Loading has to come first, as the getters neither
 * load nor check anything. The info, color and url documents are required, while a missing or
 * unreadable source list still counts as loaded.
 */
#include "productconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QResource>

namespace {

struct ProductConfig
{
    QJsonObject info;
    QJsonObject color;
    QJsonObject url;
    QJsonArray sources;
    QMutex urlMutex; // the URL document alone is replaced after start-up
};

ProductConfig &config()
{
    static ProductConfig instance;
    return instance;
}

// For example, "info" gives ":/config/info_tunebrook.json", a path inside the registered bundle.
QString documentPath(const char *kind)
{
    return QStringLiteral(":/config/%1_%2.json").arg(QLatin1String(kind), editionWord());
}

// On false the target keeps its old value, since it is assigned only after the parse has
// succeeded.
bool readObject(const char *kind, QJsonObject *target)
{
    QFile file(documentPath(kind));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *target = document.object();
    return true;
}

QJsonArray readSources()
{
    QFile file(documentPath("source"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace

QString editionWord()
{
    return QStringLiteral("tunebrook");
}

QString resourceBundleFileName()
{
    return QStringLiteral("hiveskin.rcc");
}

bool loadProductConfiguration()
{
    return loadProductConfigurationFrom(QCoreApplication::applicationDirPath());
}

bool loadProductConfigurationFrom(const QString &programFolder)
{
    const QString bundle = programFolder + QLatin1Char('/') + resourceBundleFileName();
    if (!QFileInfo(bundle).isFile())
        return false;
    // A file that is not a bundle registers nothing, and the first read below fails.
    QResource::registerResource(bundle);

    ProductConfig &c = config();
    if (!readObject("info", &c.info) || !readObject("color", &c.color))
        return false;
    // Read into a local first, so that a failed read leaves the stored document alone and a good
    // one goes in under the mutex.
    QJsonObject url;
    if (!readObject("url", &url))
        return false;
    replaceUrlConfig(url);
    c.sources = readSources();
    return true;
}

const QJsonObject &infoConfig()
{
    return config().info;
}

const QJsonObject &colorConfig()
{
    return config().color;
}

// Returns a copy made under the lock; a reference would outlive the lock and could change during
// replaceUrlConfig().
QJsonObject urlConfig()
{
    QMutexLocker lock(&config().urlMutex);
    return config().url;
}

void replaceUrlConfig(const QJsonObject &url)
{
    QMutexLocker lock(&config().urlMutex);
    config().url = url;
}

const QJsonArray &searchSourceArray()
{
    return config().sources;
}
