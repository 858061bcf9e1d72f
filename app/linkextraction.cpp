/*
 * Finds web links in free text, and appends download parameters to a page URL or cuts them off
 * again. Both splitters share nonEmptyPieces and differ in their separators; extractUrls then
 * keeps the pieces that pass isValidUrl and sorts them. titleOfLink strips the parameters first,
 * so that the URL parser sees only the page.
 */
#include "linkextraction.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace {

// A scheme or "www.", then a word character (letter, number, mark or "_") or, after a scheme, a bracketed IPv6
// address; the rest of a link is not checked.
bool startsLikeLink(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "^(((http|https|ftp)://|www\\.)[\\p{L}\\p{N}\\p{M}_]|(http|https|ftp)://\\[[0-9a-f:.]*:[0-9a-f:.]*\\])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

QStringList nonEmptyPieces(QString text, const QString &separators)
{
    // Blanks separate pieces too: "a|, b c" has its separators blanked, is simplified to "a b c"
    // and yields three pieces.
    for (const QChar separator : separators)
        text.replace(separator, QLatin1Char(' '));
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Written by encodeDownloadParams and searched for by stripDownloadParams; with a changed marker,
// texts made earlier would no longer be cut.
const QLatin1String kQualityMarker("\"quality");

} // namespace

bool isValidUrl(QString text)
{
    text = text.trimmed();
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char(' ')))
        return false;
    return startsLikeLink(text);
}

bool isUrlLike(const QString &text)
{
    return startsLikeLink(text);
}

QStringList extractUrls(const QString &text)
{
    QStringList links;
    for (const QString &piece : nonEmptyPieces(text, QStringLiteral("|,\n"))) {
        if (isValidUrl(piece))
            links << piece;
    }
    return sortedUnique(links);
}

QStringList pastedPieces(const QString &text)
{
    return nonEmptyPieces(text, QStringLiteral("|,;\uFF0C\u3002\u3001\n"));
}

QStringList sortedUnique(const QStringList &links)
{
    // The set drops duplicates but has no fixed order, hence the sort.
    QStringList unique = QSet<QString>(links.cbegin(), links.cend()).values();
    std::sort(unique.begin(), unique.end());
    return unique;
}

QString encodeDownloadParams(const QString &pageUrl, const QString &quality, const QString &type,
                             const QString &subtitleCode)
{
    // Joined, not substituted, so a "%" inside a value stays as it is.
    return pageUrl + kQualityMarker + QLatin1Char('*') + quality + QStringLiteral("\"type*") + type
        + QStringLiteral("\"subtitleLan*") + subtitleCode + QStringLiteral("\"param*");
}

QString stripDownloadParams(const QString &text)
{
    const int marker = text.indexOf(kQualityMarker);
    return marker < 0 ? text : text.left(marker);
}

QString titleOfLink(const QString &link)
{
    const QString page = stripDownloadParams(link);
    const QUrl url(page);
    if (!url.isValid() || url.host().isEmpty())
        return link;
    // A file's name without its type reads as a title.
    const QString file = url.fileName(QUrl::FullyDecoded);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    // "clip.part.mp4" gives "clip.part"; a name without a dot, or with only a leading one as in
    // ".mp4", falls through to host and path.
    if (dot > 0)
        return file.left(dot);
    QString host = url.host(QUrl::FullyDecoded);
    if (host.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        host.remove(0, 4);
    QString rest = url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        rest += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
    // A bare "/" adds nothing to the host, while "/?a=1" is kept.
    return rest == QLatin1String("/") ? host : host + rest;
}
