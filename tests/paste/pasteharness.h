#pragma once

#include "demosite.h"
#include "testhome.h"
#include "testhttpserver.h"

#include <QByteArray>
#include <QString>

#include <memory>

class RemoteServerReplies;

// What the paste tests share: the program's environment pointed at the demo site (the maker's services closed),
// the real engine, database, settings and download manager, the main area's parse-answer handling, and a loopback
// collector for analytics events.
class PasteHarness final
{
public:
    PasteHarness();
    ~PasteHarness();

    // False with a reason in the log when something could not be set up.
    bool start();

    const DemoSite &site() const { return *m_site; }
    TestHttpServer &siteServer() { return m_site->server(); }
    QString watchUrl(const QString &id) const { return m_site->pages().watchUrl(id); }
    QString home() const;
    // Analytics events received so far with this exact name.
    int analyticsHits(const QByteArray &eventName) const;

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<DemoSite> m_site;
    TestHttpServer m_analytics;
    RemoteServerReplies *m_replies = nullptr;
};
