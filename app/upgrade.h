#pragma once

#include <QObject>
#include <QString>

// The software update controller. Until the update service exists it only announces the checks it is asked for.
class Upgrade final : public QObject
{
    Q_OBJECT

public:
    static Upgrade *instance();

    QString appDate() const { return QStringLiteral("2025/11/03"); }
    QString appVersion() const { return QStringLiteral("10.9.5"); }
    // manual: the user asked, so the check shows its window.
    void checkUpdate(bool manual);

signals:
    void sCheckUpdate(bool manual);

private:
    Upgrade() = default;
};
