#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A throw-away home for one test: HOME, the XDG folders and TMPDIR point into a temporary
// folder for as long as the object lives, so no test touches the user's data or another test's.
// The program's service addresses (TUNEBROOK_*_ORIGIN, TUNEBROOK_PROBE_URL) point at a closed loopback port.
class TestHome final
{
public:
    TestHome();
    ~TestHome();

    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString dataHome() const;     // XDG_DATA_HOME
    QString configHome() const;   // XDG_CONFIG_HOME
    QString cacheHome() const;    // XDG_CACHE_HOME
    QString runtimeDir() const;   // XDG_RUNTIME_DIR
    QString tempDir() const;      // TMPDIR
    // The program's data folder under this home.
    QString appDataDir(const QString &appName = QStringLiteral("tunebrook")) const;

    // The environment for a child process that should live in this home.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_saved;
    QHash<QByteArray, bool> m_wasSet;
};
