#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class QJsonObject;
class TestHttpServer;

// The maker's services as the demo site plays them: configuration server, backend (account, advertisements,
// online search, records, feedback), web pages, update manifest and installer, and the network probe. Every
// answer is a small valid document; the URL configuration is the bundled one with the maker's web site moved to
// this server.
class DemoServices final
{
public:
    struct Options
    {
        bool newerUpdate = false; // the manifest offers a version above the program's
        bool forcedUpdate = false; // and that version must be installed
        bool notice = false;      // the URL configuration switches the service notice on
        QString mediaFolder;      // where the advertisement's picture is
        QString siteBase;         // the demo site, which the home content links to
    };

    DemoServices(TestHttpServer &server, const Options &options);

    // False with a reason when the bundled URL document cannot be read.
    bool route(QString *error);

    // The remote configuration document before encryption.
    QByteArray urlDocument() const { return m_urlDocument; }
    // Base64 of the document encrypted as the configuration server does.
    static QByteArray encrypted(const QByteArray &plain);

    static QByteArray backendReply(const QByteArray &dataJson = "{}");

private:
    void routeBackend();
    void routeAccount(const QJsonObject &user);
    void routeWebPages();
    void routeUpdate();
    void routeLinuxUpdate(QJsonObject manifest);

    TestHttpServer &m_server;
    Options m_options;
    QByteArray m_urlDocument;
};
