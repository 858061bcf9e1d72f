#pragma once

#include <QString>
#include <QStringList>

// Web-link tests and the links of pasted or copied text. Invalid input gives false or an empty result.

// Trimmed, without a blank or line feed inside, and starting like a web link ("http://", "https://",
// "ftp://" or "www." in any letter case, then a word character).
bool isValidUrl(QString text);
// Starts like a web link; blanks and whatever follows are allowed.
bool isUrlLike(const QString &text);
// The valid links of the text split at "|", "," and line feeds; sorted, each once.
QStringList extractUrls(const QString &text);
// The pieces of pasted text: every paste separator (also the full-width ones) becomes a blank, the text is
// simplified and split at the blanks; empty pieces are dropped.
QStringList pastedPieces(const QString &text);
// The links as a sorted list with every link once (ascending UTF-16 order, case-sensitive).
QStringList sortedUnique(const QStringList &links);

// The page URL with the download parameters a batch request keeps as its item's source link.
QString encodeDownloadParams(const QString &pageUrl, const QString &quality, const QString &type,
                             const QString &subtitleCode);
// The page URL of such a text; any other text unchanged.
QString stripDownloadParams(const QString &text);
// A name for an item known only by its link: the file name of a file link, else the host ("www." dropped) with
// path and query, decoded; the link itself when it is no link.
QString titleOfLink(const QString &link);
