#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The yt_dlp module the engine's driver imports, stood in for at the process edge: links on the loopback interface
// go to the real yt-dlp; a request for any other link (a site's keyword search among them) is recorded and answered
// with the test's canned answer, or fails as on a machine without a network, so that no test reaches outside.
// Installed into the engine's data folder before the engine starts, where the engine takes it as the newest yt-dlp.
class YtDlpStandIn final
{
public:
    // `hiveFolder`: the engine's data folder, ending in "/".
    explicit YtDlpStandIn(const QString &hiveFolder) : m_hive(hiveFolder) { }

    bool install() const;
    // yt-dlp's info of every outside link asked for from now on (a search's "entries").
    void answer(const QJsonObject &info) const;
    // Every outside link fails from now on, with this text as yt-dlp's error.
    void fail(const QString &error) const;
    // The outside requests so far, oldest first: {"url", "options" (yt-dlp's parameters)}.
    QJsonArray asked() const;
    void forget() const;

private:
    QString stateFile(const char *name) const;
    void write(const QJsonObject &answer) const;

    QString m_hive;
};
