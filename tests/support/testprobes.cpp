#include "testprobes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

bool programWindowViewable(const QProcessEnvironment &environment)
{
    QProcess info;
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("xwininfo"), { QStringLiteral("-name"), QStringLiteral("Tunebrook") });
    info.waitForFinished(5000);
    return info.readAllStandardOutput().contains("Map State: IsViewable");
}
