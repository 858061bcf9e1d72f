/*
 * Reads one search result's JSON into plain fields once, then holds the state that changes while
 * the result waits in the list. A format request goes out through askFormats(), which records the
 * id the engine hands back. The engine's signal also brings replies meant for other results, and
 * onParseUtubedlUrl() uses that id to pick out its own. The accepted reply is stored before it is
 * sent on, so a slot run by the relayed signal already finds it in parseReply().
 */
#include "listitemprivatedata.h"

#include "app/jsontext.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"

ListItemPrivateData::ListItemPrivateData(const QJsonObject &result, QObject *parent)
    : QObject(parent)
{
    readResult(result);
}

int ListItemPrivateData::askFormats(const QString &url)
{
    // One relay per result however many rows ask, so a reply reaches the row once; made on the first request,
    // so a list of thousands of results costs the engine's signal nothing. It listens before the engine is
    // asked: the engine answers on its own thread, and a quick answer would find no relay made after it.
    connect(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl, this, &ListItemPrivateData::onParseUtubedlUrl,
            Qt::UniqueConnection);
    // A second request replaces the id, so after ids 7 and then 8 a late reply to 7 no longer
    // matches and is dropped.
    m_parseCallbackId = Grabhiveutil::instance()->parseUtubedlUrl(url, 0, 0);
    return m_parseCallbackId;
}

void ListItemPrivateData::readResult(const QJsonObject &result)
{
    m_parsed = result.value(QStringLiteral("isParsed")).toBool();
    if (m_parsed) {
        // For an already parsed result, bit 4 takes the formats from images and bit 2 from videos;
        // other values leave the format list, and so the media link, empty.
        const int bit = result.value(QStringLiteral("bit")).toInt();
        const QJsonObject info = result.value(QStringLiteral("download_info")).toObject();
        if (bit == 4)
            m_downloadFormats = info.value(QStringLiteral("images")).toArray();
        else if (bit == 2)
            m_downloadFormats = info.value(QStringLiteral("videos")).toArray();
        // Each pass overwrites the link, so the last format wins, and a last entry without a url
        // leaves it empty.
        for (const QJsonValue &format : qAsConst(m_downloadFormats))
            m_mediaUrl = format.toObject().value(QStringLiteral("url")).toString();
    }
    m_title = result.value(QStringLiteral("title")).toString().simplified();
    m_thumbnail = result.value(QStringLiteral("thumbnail")).toString();
    m_url = result.value(QStringLiteral("url")).toString();
    m_format = result.value(QStringLiteral("format")).toString();
    m_duration = result.value(QStringLiteral("duration")).toString();
    m_kind = result.value(QStringLiteral("bit")).toInt();
    m_formatNote = result.value(QStringLiteral("formatNote")).toString();
    m_fileSize = result.value(QStringLiteral("fileSize")).toString();
    m_ext = result.value(QStringLiteral("ext")).toString();
    m_short = result.value(QStringLiteral("isShort")).toBool();
    m_searchType = result.value(QStringLiteral("searchType")).toString();
    m_playlistTitle = result.value(QStringLiteral("playlistTitle")).toString();
    m_checked = result.value(QStringLiteral("isChecked")).toBool();
}

void ListItemPrivateData::setChecked(bool checked)
{
    m_checked = checked;
    // A choice made for this result ends its tie to the select-all state; nothing in this class
    // sets the flag back.
    m_followsSelectAll = false;
    emit sChecked(checked);
}

// A stored reply may be an error answer, so it counts only when it parses and its code.error is
// the string 0000.
bool ListItemPrivateData::hasParsedReply() const
{
    QJsonObject reply;
    if (parseJsonObject(m_parseReply, reply) != 0)
        return false;
    return reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
        == QLatin1String("0000");
}

void ListItemPrivateData::resetParseReply(bool keep)
{
    if (!keep)
        m_parseReply.clear();
}

void ListItemPrivateData::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    if (callbackId != m_parseCallbackId)
        return;
    m_parseReply = response;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
}

void ListItemPrivateData::onUpdateRepeatDownState(QString format)
{
    m_downloaded = DataManage::instance()->isDownloaded(m_url, format);
}
