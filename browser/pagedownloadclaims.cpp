#include "pagedownloadclaims.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

#include <cstdio>

namespace {

// A record lists the downloads of one run; anything larger is not one of ours.
constexpr qint64 kMaxRecordSize = 1024 * 1024;
const char kPathKey[] = "path";
const char kMadeFileKey[] = "madeFile";

// The claims a record lists; false when it is not a record of ours (then nothing of it is acted on).
bool readRecord(const QString &recordPath, QMap<QString, bool> *claims)
{
    const QFileInfo info(recordPath);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(recordPath);
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxRecordSize || !file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    for (const QJsonValue &value : document.array()) {
        const QString path = value.toObject().value(QLatin1String(kPathKey)).toString();
        if (!QDir::isAbsolutePath(path))
            return false;
        claims->insert(path, value.toObject().value(QLatin1String(kMadeFileKey)).toBool());
    }
    return true;
}

// The claims of the last run whose leftovers are all gone now.
QStringList removeAllLeftovers(const QMap<QString, bool> &claims)
{
    QStringList gone;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
        if (PageDownloadClaims::removeLeftovers(it.key(), it.value()))
            gone.append(it.key());
    }
    return gone;
}

} // namespace

PageDownloadClaims &PageDownloadClaims::instance()
{
    static PageDownloadClaims claims;
    return claims;
}

PageDownloadClaims::~PageDownloadClaims()
{
    if (m_sweep.valid())
        m_sweep.wait();
}

QString PageDownloadClaims::partPath(const QString &path)
{
    return path + QStringLiteral(".download");
}

void PageDownloadClaims::open(const QString &recordPath)
{
    settle();
    m_recordPath = recordPath;
    m_claims.clear();
    if (!readRecord(recordPath, &m_claims)) {
        const QString aside = recordPath + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::rename(recordPath, aside);
        qWarning().noquote() << "The record of page downloads did not read; set aside as" << aside;
        m_claims.clear();
    }
    if (m_claims.isEmpty())
        return;
    m_sweep = std::async(std::launch::async, [claims = m_claims] {
        const QStringList gone = removeAllLeftovers(claims);
        // Taken in on the GUI thread once the removal is done, even when no download asks first.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { PageDownloadClaims::instance().settle(); }, Qt::QueuedConnection);
        return gone;
    });
}

void PageDownloadClaims::settle()
{
    if (!m_sweep.valid())
        return;
    for (const QString &path : m_sweep.get())
        m_claims.remove(path);
    write();
}

void PageDownloadClaims::claim(const QString &path, bool madeFile)
{
    settle();
    m_claims.insert(path, madeFile);
    write();
}

void PageDownloadClaims::end(const QString &path, bool madeFile)
{
    settle();
    if (removeLeftovers(path, madeFile))
        m_claims.remove(path);
    else
        m_claims.insert(path, madeFile);
    write();
}

bool PageDownloadClaims::removeLeftovers(const QString &path, bool madeFile)
{
    const QString part = partPath(path);
    if (QFileInfo(part).isFile() && !QFile::remove(part))
        QFile(part).resize(0); // its bytes at least are given back
    if (madeFile && QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        QFile::remove(path);
    const bool emptyLeft = madeFile && QFileInfo(path).isFile() && QFileInfo(path).size() == 0;
    return !QFileInfo::exists(part) && !emptyLeft;
}

// The whole record anew under a temporary name moved over the old one: a link planted at either name is replaced,
// never followed.
void PageDownloadClaims::write() const
{
    if (m_recordPath.isEmpty())
        return;
    if (m_claims.isEmpty()) {
        QFile::remove(m_recordPath);
        return;
    }
    QJsonArray claims;
    for (auto it = m_claims.cbegin(); it != m_claims.cend(); ++it)
        claims.append(QJsonObject { { QLatin1String(kPathKey), it.key() }, { QLatin1String(kMadeFileKey), it.value() } });
    const QString temporary = m_recordPath + QStringLiteral(".new");
    QFile::remove(temporary);
    QDir().mkpath(QFileInfo(m_recordPath).absolutePath());
    QFile file(temporary);
    const QByteArray text = QJsonDocument(claims).toJson(QJsonDocument::Compact);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text) == text.size();
    file.close();
    if (!written
        || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_recordPath).constData()) != 0) {
        QFile::remove(temporary);
        qWarning().noquote() << "The record of page downloads could not be written:" << m_recordPath;
    }
}
