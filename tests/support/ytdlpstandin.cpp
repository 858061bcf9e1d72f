#include "ytdlpstandin.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

bool YtDlpStandIn::install() const
{
    const QString module = m_hive + QStringLiteral("yt_dlp/");
    if (!QDir().mkpath(module) || !QDir().mkpath(stateFile("")))
        return false;
    for (const char *name : { "__init__.py", "version.py" }) {
        // QFile::copy refuses to overwrite, so a copy from an earlier install has to go first.
        QFile::remove(module + QLatin1String(name));
        if (!QFile::copy(QStringLiteral(TUNEBROOK_YTDLP_STANDIN_DIR "/yt_dlp/") + QLatin1String(name),
                         module + QLatin1String(name)))
            return false;
    }
    forget();
    return true;
}

void YtDlpStandIn::answer(const QJsonObject &info) const
{
    write(info);
}

void YtDlpStandIn::fail(const QString &error) const
{
    write(QJsonObject { { QStringLiteral("error"), error } });
}

QJsonArray YtDlpStandIn::asked() const
{
    QFile log(stateFile("asked.jsonl"));
    QJsonArray requests;
    if (!log.open(QIODevice::ReadOnly))
        return requests;
    // A newline at the end of the log leaves an empty last piece, which is not a request.
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    }
    return requests;
}

void YtDlpStandIn::forget() const
{
    QFile::remove(stateFile("asked.jsonl"));
    QFile::remove(stateFile("answer.json"));
}

QString YtDlpStandIn::stateFile(const char *name) const
{
    return m_hive + QStringLiteral("ytdlp-standin/") + QLatin1String(name);
}

void YtDlpStandIn::write(const QJsonObject &answer) const
{
    // Replaced whole: the driver may read it at any moment.
    QSaveFile file(stateFile("answer.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(answer).toJson());
    file.commit();
}
