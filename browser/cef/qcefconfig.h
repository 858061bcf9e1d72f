/*
 * Holds the browser's settings as plain values, which QCefContext copies when it is constructed,
 * so later changes to the caller's object do not reach it. The setters check nothing; the context
 * decides what applies. An empty user agent or cache path leaves the profile's own in place.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the browser context is set up with. Switches are taken only where Qt WebEngine has a safe equivalent.
class QCefConfig final
{
public:
    void setUserAgent(const QString &agent) { m_userAgent = agent; }
    QString userAgent() const { return m_userAgent; }
    void setLogLevel(int level) { m_logLevel = level; }
    int logLevel() const { return m_logLevel; }
    void setBridgeObjectName(const QString &name) { m_bridgeObjectName = name; }
    QString bridgeObjectName() const { return m_bridgeObjectName; }
    void setBuiltinSchemeName(const QString &name) { m_builtinSchemeName = name; }
    QString builtinSchemeName() const { return m_builtinSchemeName; }
    // The port is only opened when remote debugging is asked for, and then on 127.0.0.1.
    void setRemoteDebuggingPort(int port) { m_remoteDebuggingPort = port; }
    // TUNEBROOK_REMOTE_DEBUGGING comes first: with "9000" there, 9000 is used; with "yes",
    // debugging is on at this port.
    int remoteDebuggingPort() const { return m_remoteDebuggingPort; }
    void setRemoteDebuggingEnabled(bool enabled) { m_remoteDebuggingEnabled = enabled; }
    bool remoteDebuggingEnabled() const { return m_remoteDebuggingEnabled; }
    void setWindowlessRenderingEnabled(bool enabled) { m_windowless = enabled; }
    bool windowlessRenderingEnabled() const { return m_windowless; }
    // The name goes in without dashes, since the context compares it bare and adds them:
    // "disable-pinch" becomes "--disable-pinch".
    void addCommandLineSwitch(const QString &name) { m_switches.append({ name, QString() }); }
    void addCommandLineSwitchWithValue(const QString &name, const QString &value) { m_switches.append({ name, value }); }
    QList<QPair<QString, QString>> commandLineSwitches() const { return m_switches; }
    void setCachePath(const QString &path) { m_cachePath = path; }
    QString cachePath() const { return m_cachePath; }

private:
    QString m_userAgent;
    int m_logLevel = 0;
    // The start script looks the object up in the web channel under this name.
    QString m_bridgeObjectName = QStringLiteral("CefViewClient");
    QString m_builtinSchemeName = QStringLiteral("cefview");
    int m_remoteDebuggingPort = 0;
    bool m_remoteDebuggingEnabled = false;
    bool m_windowless = false;
    QList<QPair<QString, QString>> m_switches;
    QString m_cachePath;
};
