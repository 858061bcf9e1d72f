#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

// The audio languages of one pasted link, from a page parse of it: asked a moment after the link stops changing,
// and taken only for the link still followed. The parse also tells when the link's site is in trouble (busy, silent,
// cutting or refusing connections): the engine's passing failures, which a download of the link waits out; a link
// its site turned away a moment ago is not asked again before the site's turn. GUI thread only.
class LinkAudioTracks final : public QObject
{
    Q_OBJECT

public:
    struct Track
    {
        QString name; // as the stream names it, else the language's name
        QString code; // the language code; the name where the stream gives none
    };
    // Asks for a page parse of the link and answers its id (-1: none); an empty parser restores the engine.
    using Parser = std::function<int(const QString &link)>;
    static void setParser(Parser parser);

    explicit LinkAudioTracks(QObject *parent);

    // The link to follow; "" for none (no link, or several).
    void follow(const QString &link);
    // The languages of a parse reply's audio streams, each once, by name; none for a single language.
    static QVector<Track> tracksOf(const QJsonObject &reply);

signals:
    // The followed link's languages; empty when it has none to choose from or the link changed.
    void sTracks(const QVector<LinkAudioTracks::Track> &tracks);
    // The followed link's site is in trouble.
    void sSiteInTrouble();

private:
    void parse();
    void onParsed(int callbackId, int httpCode, const QString &response);

    QTimer m_delay;
    QString m_link;
    int m_parseId = -1;
};
