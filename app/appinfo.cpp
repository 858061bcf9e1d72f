/*
 * Answers what the running edition is called, which switches it has and which versions it reports.
 * Names and switches are looked up in the product configuration at each call, while versions come
 * from an optional config.json with the build's constants behind them. The engine version is
 * handed in later through its setter and sits behind a mutex.
 */
#include "appinfo.h"

#include "buildversion.h"
#include "productconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace {

QString infoText(const char *member)
{
    return infoConfig().value(QLatin1String(member)).toString();
}

bool infoBool(const char *member)
{
    return infoConfig().value(QLatin1String(member)).toBool();
}

QString orDefault(const QString &value, const char *fallback)
{
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

AppInfo::AppInfo() = default;

AppInfo *AppInfo::instance()
{
    // The initialiser runs once even when threads race, and loading is done before the pointer is
    // handed out. QCoreApplication must exist by the first call, since the program folder comes
    // from it.
    static AppInfo *info = [] {
        auto *created = new AppInfo;
        created->loadConfigJson(QCoreApplication::applicationDirPath());
        return created;
    }();
    return info;
}

void AppInfo::loadConfigJson(const QString &programFolder)
{
    // Cleared first, so that a missing or unparsable file on a later load brings back the built-in
    // versions.
    m_fileVersion.clear();
    m_fileVersionForWeb.clear();
    m_fileUpgradeDate.clear();
    QFile file(programFolder + QStringLiteral("/config.json"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonObject object = document.object();
    // A member that is absent or not a text, say the number 2, becomes an empty text, which the
    // getters read as no override.
    m_fileVersion = object.value(QLatin1String("INFO_APP_VERSION")).toString();
    m_fileVersionForWeb = object.value(QLatin1String("INFO_APP_VERSION_FOR_WEB")).toString();
    m_fileUpgradeDate = object.value(QLatin1String("INFO_APP_UPGRADE_DATE")).toString();
}

QString AppInfo::appName() const
{
    return infoText("appName");
}

QString AppInfo::appFileName() const
{
    return infoText("appFileName");
}

QString AppInfo::gaMeasurementId() const
{
    return infoText("gaMeasurementId");
}

QString AppInfo::gaApiSecret() const
{
    return infoText("gaApiSecret");
}

bool AppInfo::hideUser() const
{
    return infoBool("hideUser");
}

bool AppInfo::useMP4() const
{
    return infoBool("useMP4");
}

QString AppInfo::version() const
{
    return orDefault(m_fileVersion, TUNEBROOK_VERSION);
}

QString AppInfo::versionForWeb() const
{
    return orDefault(m_fileVersionForWeb, TUNEBROOK_VERSION_FOR_WEB);
}

QString AppInfo::upgradeDate() const
{
    return orDefault(m_fileUpgradeDate, TUNEBROOK_RELEASE_DATE);
}

QString AppInfo::engineVersion() const
{
    QMutexLocker lock(&m_engineVersionMutex);
    return m_engineVersion;
}

void AppInfo::setEngineVersion(const QString &version)
{
    QMutexLocker lock(&m_engineVersionMutex);
    m_engineVersion = version;
}
