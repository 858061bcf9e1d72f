/*
 * Answers a test's questions by asking outside sources: the file system, the kernel's /proc
 * tables, xwininfo and ffprobe. The functions share no state and can be called in any order. A
 * source that cannot be read or a tool that gives no output shows up as an empty, false or zero
 * result, not as an error.
 */
#include "testprobes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the device through to its end in pieces. The result is 32 raw bytes, not hex, and an
    // empty file has a digest too, so only a failed open gives an empty array.
    hash.addData(&file);
    return hash.result();
}

bool programWindowViewable(const QProcessEnvironment &environment)
{
    QProcess info;
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("xwininfo"), { QStringLiteral("-name"), QStringLiteral("Tunebrook") });
    info.waitForFinished(5000);
    // A missing window, an unmapped one and a tool that did not run all lack this text and so give
    // false.
    return info.readAllStandardOutput().contains("Map State: IsViewable");
}

int browserHelperCount(qint64 parent)
{
    int found = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // Folders that are not processes, and processes that ended since the listing, are skipped
        // here.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent ...": the name may hold blanks, so fields are counted after its ")".
        const QByteArray text = stat.readAll();
        const int open = text.indexOf('(');
        // The last ")" is taken, because the name may contain one itself.
        const int close = text.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // The kernel keeps only 15 characters of a name, so the full "QtWebEngineProcess" would
        // never match.
        const bool helper = text.mid(open + 1, close - open - 1).startsWith("QtWebEngine");
        // Skipping ") " leaves "S 1234 ...": field 0 is the state, field 1 the parent.
        if (helper && text.mid(close + 2).split(' ').value(1).toLongLong() == parent)
            ++found;
    }
    return found;
}

QString audioLanguage(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), { "-v", "error", "-select_streams", "a:0", "-show_entries",
                                             "stream=sample_rate:stream_tags=language:format_tags=language", "-of",
                                             "json", path });
    probe.waitForFinished(30000);
    const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject stream = root.value("streams").toArray().first().toObject();
    // The stream's own tag wins over the file's. With neither, the result begins with "@", as in
    // "@44100".
    const QString language = stream.value("tags").toObject().value("language").toString(
        root.value("format").toObject().value("tags").toObject().value("language").toString());
    return language + '@' + stream.value("sample_rate").toString();
}

QByteArray noiseBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

int clientConnectionsTo(const QList<quint16> &ports)
{
    constexpr int kEstablished = 1;
    // The kernel writes the table a page at a time: a line read again after a change is one connection still.
    QSet<QByteArray> seen;
    for (const char *table : { "/proc/net/tcp", "/proc/net/tcp6" }) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the column names
        while (!file.atEnd()) {
            // "sl local_address rem_address st ...", addresses as HEX_IP:HEX_PORT
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 4 || fields.at(3).toInt(nullptr, 16) != kEstablished)
                continue;
            const QByteArray remote = fields.at(2);
            // Matching the remote port picks the client's end; the server's end has it as its
            // local port. "0100007F:1F90" yields hex 1F90, port 8080.
            if (ports.contains(remote.mid(remote.lastIndexOf(':') + 1).toUShort(nullptr, 16)))
                seen.insert(fields.at(1) + '>' + remote);
        }
    }
    return seen.size();
}
