#pragma once

#include <QString>
#include <QStringList>

// Pasted links sorted into single links, list links (playlists, channels, accounts) and mixed links
// (one item inside a list). The engine is asked synchronously on the calling thread, the GUI thread.

bool engineIsSearchListUrl(const QString &link);
bool engineIsSearchMixedUrl(const QString &link);

// The single links, sorted and each once. List links replace the content of listUrls and mixed links are
// appended to mixedUrls, both in text order with repeats kept.
QStringList splitPastedUrls(const QString &text, QStringList &listUrls, QStringList &mixedUrls);
// The single links, sorted and each once; the first list or mixed link goes to firstListUrl when given.
QStringList splitPastedUrlsSimple(const QString &text, QString *firstListUrl = nullptr);
