#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class SearchResultList;

// What a result page lends its collection: the buffer being collected, the request for one further page, and the
// stamping of a reply page's results into the buffer.
class SearchAutoLoadHost
{
public:
    virtual ~SearchAutoLoadHost() = default;
    virtual SearchResultList *autoLoadList() = 0;
    // Sends the request for the page at url; returns its request id.
    virtual int requestAutoLoadPage(const QString &url, const QString &searchType) = 0;
    // Buffers the results; with capped set, those beyond the cap wait unnumbered.
    virtual void bufferAutoLoadItems(const QJsonArray &items, bool capped, const QJsonObject &extra) = 0;
    // False once the page left bulk selection.
    virtual bool autoLoadWanted() const = 0;
};

// Collects every page of a result list for a bulk download: requests page after page without building rows, stops
// at the last page, on an error, or at the cap until "Show all >" lifts it. One per result page, so a page that
// collects never takes another page's replies. GUI thread only; waits are timers, never a nested event loop.
class SearchAutoLoad final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCap = 1000;

    explicit SearchAutoLoad(SearchAutoLoadHost *host, QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    // Requests the next page after ms (at once for 0); nothing is sent if the collection ended meanwhile.
    void loadAfter(int ms);
    // One reply page of the collection, parsed once by the page: whether it succeeded, and its "data".
    void onReply(bool ok, const QJsonObject &data, const QString &searchType);

signals:
    void sActiveChanged(bool active);
    // The collection reached the cap with further pages left: offer "Show all >".
    void sCapped();
    // The last page came: neither "Show all >" nor the error line applies.
    void sFinished();
    // A page failed: "Some videos fail to load." with "Try again".
    void sFailed();
    void sBuffered();

private:
    void requestNext();
    void stop();

    SearchAutoLoadHost *m_host;
    bool m_active = false;
    // Raised whenever the collection stops, so a wait started before does not send.
    quint64 m_generation = 0;
};
