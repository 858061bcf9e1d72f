#pragma once

#include "testhome.h"
#include "testhttpserver.h"

#include <QByteArray>
#include <QString>

#include <memory>

// What the search and playlist tests share: a temporary home, a loopback server standing in for the sites and
// the backend, the product configuration, the database, and the real engine library loaded through the wrapper
// with sign-in rules for 127.0.0.1 (cookie "sid", sign-in page http://127.0.0.1/login).
class SearchHarness final
{
public:
    SearchHarness();
    ~SearchHarness();

    // False with a reason in the log when something could not be set up.
    bool start();

    TestHttpServer &server() { return m_server; }
    TestHome &home() { return *m_home; }
    QString url(const QString &path) const { return m_server.baseUrl() + path; }

    // A page of `count` videos, which the engine reads as a list titled `title`.
    static QByteArray listPage(const QByteArray &title, int count);
    // Routes a list page of `count` videos at `path`.
    void routeList(const QByteArray &path, const QByteArray &title, int count);
    // A small PNG picture of the given size.
    static QByteArray pngBytes(int width, int height);

private:
    std::unique_ptr<TestHome> m_home;
    TestHttpServer m_server;
};
