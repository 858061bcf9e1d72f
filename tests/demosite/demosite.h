#pragma once

#include "demopages.h"
#include "demoservices.h"
#include "testhttpserver.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// A web site on 127.0.0.1 that behaves like the sites Tunebrook downloads from, and the maker's services next to
// it: media pages, a playlist, a channel, a page behind a sign-in, the keyword-search answers the engine can be
// pointed at, a members' club, and the services up (small valid documents) or down (a closed port).
class DemoSite final
{
public:
    struct Options
    {
        bool servicesUp = true;
        // Every service answers 429 with Retry-After kBusyServicesDelay, and each ask is told on stdout.
        bool servicesBusy = false;
        DemoServices::Options services;
        QString mediaFolder; // empty: DemoMedia::defaultFolder()
    };

    explicit DemoSite(const Options &options);
    ~DemoSite();

    DemoSite(const DemoSite &) = delete;
    DemoSite &operator=(const DemoSite &) = delete;

    // Makes the media when missing and opens the site; false with a reason.
    bool start(QString *error);

    QString baseUrl() const { return m_site.baseUrl(); }
    // The origin of the maker's services; a closed loopback port while they are down.
    QString servicesOrigin() const;
    const DemoPages &pages() const { return *m_pages; }
    TestHttpServer &server() { return m_site; }

    // "NAME=value" lines: a home for the program in `home` (HOME and the XDG folders) and every service address
    // and engine switch pointed at this site.
    QStringList programEnvironment(const QString &home) const;
    // Those lines set in this process, for a program run inside the test.
    void applyProgramEnvironment(const QString &home) const;
    // Those lines and this session's display, search path and sanitizer options, for a program run as a child.
    QProcessEnvironment childEnvironment(const QString &home) const;
    // Makes those folders and writes the engine's sign-in rules and search settings into the program's data
    // folder, and the lines above into `home`/program.env.
    bool prepareHome(const QString &home, QString *error) const;

    static constexpr const char *kJamendoClientId = "demo-client";
    // Archive searches for these words fail: the server answers 500, or never answers.
    static constexpr const char *kServerErrorQuery = "server-error";
    static constexpr const char *kNoAnswerQuery = "no-answer";
    // Archive searches for this word are answered 429 with Retry-After kBusySearchDelay; for the next, the first page
    // comes (20 of kBusyPagesFound) and the second is answered so.
    static constexpr const char *kBusyQuery = "busy-site";
    static constexpr const char *kBusyPagesQuery = "busy-pages";
    static constexpr int kBusyPagesFound = 30;
    static constexpr const char *kBusySearchDelay = "5";
    static constexpr const char *kBusyServicesDelay = "60";
    // The pace of a slow song's file: a 12 s song takes over a minute.
    static constexpr qint64 kSlowBytesPerSecond = 4096;

private:
    static TestHttpServer::Response busyPagesFirstPage(int rows);
    void routeMedia();
    void routePages();
    void routeSearch();
    void routeSignIn();
    // The members' club: a sign-in of its own, a members page and its video, 403 without the club's cookie.
    void routeClub();

    Options m_options;
    TestHttpServer m_site;
    std::unique_ptr<TestHttpServer> m_services;
    std::shared_ptr<DemoPages> m_pages;
};
