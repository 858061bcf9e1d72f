#pragma once

#include "testhome.h"
#include "testhttpserver.h"

#include <QString>
#include <QStringList>

class QWidget;

// What the settings page tests share: the real settings, database and storage paths on a temporary home, the
// edition's resource bundle, analytics sent to a loopback server, and a log of every write to table "config".
class SettingsFixture final
{
public:
    bool start();

    TestHome &home() { return m_home; }
    TestHttpServer &server() { return m_server; }
    QString location() const { return m_location; }

    // The analytics event names posted so far, after waiting until at least `count` arrived.
    QStringList events(int count = 0);
    // Keys written to table "config" since the last reset, in order.
    QStringList writes() const;
    void resetLog();
    // The raw stored text and whether a row exists.
    static QString stored(const QString &key);
    static bool hasRow(const QString &key);
    static void removeRow(const QString &key);

    // Runs the rest of the test as another edition (name and its useMP4 switch); the real bundle stays registered
    // for pictures. restoreEdition brings the shipped edition back.
    static bool useEdition(const QString &appName, bool useMP4);
    static bool restoreEdition();

    // Saves a picture of the widget into "grabs" next to the test program; returns its path.
    static QString savePicture(QWidget *widget, const QString &name);

private:
    TestHome m_home;
    TestHttpServer m_server;
    QString m_location;
};
