/*
 * Finds the audio languages of the link being entered and reports them when there is a choice.
 * follow restarts a timer for each new link; when it runs out, parse starts a request and stores
 * its id. The engine's signal then brings answers to onParsed, which accepts the one with that id.
 * A changed link resets the id, so a late answer for the earlier link is dropped.
 */
#include "home/linkaudiotracks.h"

#include "app/languagetable.h"
#include "data/proxyfailure.h"
#include "engine/grabhiveutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

// Typing or pasting settles within this; a parse per keystroke would start a site request each time.
constexpr int kSettleMs = 600;

int engineParse(const QString &link)
{
    return Grabhiveutil::instance()->parseUtubedlUrl(link, 0, 0);
}

LinkAudioTracks::Parser &currentParser()
{
    static LinkAudioTracks::Parser current = &engineParse;
    return current;
}

} // namespace

void LinkAudioTracks::setParser(Parser parser)
{
    // An empty parser restores the engine's own. The setting is shared by all instances and takes
    // effect at the next parse.
    currentParser() = parser ? std::move(parser) : Parser(&engineParse);
}

LinkAudioTracks::LinkAudioTracks(QObject *parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kSettleMs);
    connect(&m_delay, &QTimer::timeout, this, &LinkAudioTracks::parse);
    connect(
        Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl, this,
        [this](int callbackId, int httpCode, const QString &response) { onParsed(callbackId, httpCode, response); });
}

void LinkAudioTracks::follow(const QString &link)
{
    if (link == m_link)
        return;
    const bool hadLink = !m_link.isEmpty();
    m_link = link;
    m_parseId = -1;
    m_delay.stop();
    // Clears the tracks listeners may still show for the old link; with no link before there is
    // nothing to clear.
    if (hadLink)
        emit sTracks({});
    if (!link.isEmpty())
        m_delay.start();
}

void LinkAudioTracks::parse()
{
    // A link its site turned away a moment ago is not asked again before the site's turn: that answer stands.
    if (Grabhiveutil::instance()->linkTroubleCode(m_link) != 0) {
        emit sSiteInTrouble();
        return;
    }
    m_parseId = currentParser()(m_link);
}

void LinkAudioTracks::onParsed(int callbackId, int httpCode, const QString &response)
{
    // The negative test is needed because m_parseId is -1 while nothing is awaited, and an id of
    // -1 would otherwise match it.
    if (callbackId < 0 || callbackId != m_parseId)
        return;
    m_parseId = -1;
    // A proxy's failure is the proxy's, not the site's: its settings mend it.
    if (Grabhiveutil::isPassingFailure(httpCode) && !ProxyFailure::isProxyCode(httpCode)) {
        emit sSiteInTrouble();
        return;
    }
    const QJsonObject reply = QJsonDocument::fromJson(response.toUtf8()).object();
    // Status 200 is not enough: the reply carries its own error text, and anything but "0000" ends
    // here without a signal.
    if (httpCode != 200
        || reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString()
            != QLatin1String("0000"))
        return;
    const QVector<Track> tracks = tracksOf(reply);
    if (!tracks.isEmpty())
        emit sTracks(tracks);
}

QVector<LinkAudioTracks::Track> LinkAudioTracks::tracksOf(const QJsonObject &reply)
{
    QVector<Track> tracks;
    QSet<QString> seen;
    const QJsonArray audios = reply.value(QLatin1String("data")).toObject().value(QLatin1String("audios")).toArray();
    for (const QJsonValue &value : audios) {
        const QString note = value.toObject().value(QLatin1String("format_note")).toString();
        const QString language = value.toObject().value(QLatin1String("language")).toString();
        // The language code identifies a track, with the note standing in when it is missing.
        // Several entries of one language give one track, named after the first.
        const QString code = language.isEmpty() ? note : language;
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        const QString known = audioLanguageTable.displayNameOfCode(code);
        // The name is the note if there is one, then the table's name for the code, then the code
        // itself.
        tracks.append({ note.isEmpty() ? (known.isEmpty() ? code : known) : note, code });
    }
    // A single track leaves nothing to choose, so it is treated like none and onParsed stays
    // silent.
    if (tracks.size() < 2)
        return {};
    std::sort(tracks.begin(), tracks.end(),
              [](const Track &a, const Track &b) { return QString::localeAwareCompare(a.name, b.name) < 0; });
    return tracks;
}
