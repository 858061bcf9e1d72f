#pragma once

#include <QMutex>
#include <QString>

// Identity, versions and switches of the running edition.
class AppInfo final
{
public:
    static AppInfo *instance();

    QString appName() const;
    QString appFileName() const;
    QString gaMeasurementId() const;
    QString gaApiSecret() const;
    bool hideUser() const;
    bool useMP4() const;

    QString version() const;
    QString versionForWeb() const;
    QString upgradeDate() const;
    int userCheckInterval() const { return m_userCheckInterval; }

    QString engineVersion() const;
    void setEngineVersion(const QString &version);

    // Reads the optional version overrides of "config.json" in the given folder.
    void loadConfigJson(const QString &programFolder);

private:
    AppInfo();

    const int m_userCheckInterval = 86400;
    QString m_fileVersion;
    QString m_fileVersionForWeb;
    QString m_fileUpgradeDate;
    mutable QMutex m_engineVersionMutex;
    QString m_engineVersion;
};
