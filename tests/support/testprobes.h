#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QtGlobal>
#include <QString>

// Looks from outside at what a test or the program under test left: files on disk and windows on the X server.

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray fileDigest(const QString &path);
// Whether the X server of the environment shows a mapped window titled "Tunebrook".
bool programWindowViewable(const QProcessEnvironment &environment);
// How many of the process's children are the browser's helper processes (QtWebEngineProcess).
int browserHelperCount(qint64 parent);
// ffprobe's language tag of a file's first sound and its rate ("language@rate"), from the stream or, in an MP3,
// the file's own tags.
QString audioLanguage(const QString &path);
// Bytes that no file of ours holds, the same for the same size and seed: a damaged copy of a file.
QByteArray noiseBytes(int size, quint32 seed);
// How many TCP connections of this machine to any of these local ports are established on the client's side, as
// the kernel sees them: a connection a client ended no longer counts, however late its server notices.
int clientConnectionsTo(const QList<quint16> &ports);
