/*
 * Points the process's folder and service variables at a temporary tree and a closed port for as
 * long as the object lives. The constructor saves each variable before it sets it, and the
 * destructor puts the saved state back. valueFor() maps a folder variable to its place in the
 * tree, both for this process and for environment(), which gives a child program the same
 * settings.
 */
#include "testhome.h"

#include <QDir>

namespace {

const char *const kVariables[] = { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                                   "TMPDIR" };
// The maker's services, analytics, the network probe and the engine's yt-dlp release feed point at a closed loopback port,
// so that a test that does not set up its own server never reaches outside the machine.
const char *const kServiceVariables[] = { "TUNEBROOK_BACKEND_ORIGIN", "TUNEBROOK_WEB_ORIGIN",
                                          "TUNEBROOK_CONFIG_ORIGIN", "TUNEBROOK_PROBE_URL", "TUNEBROOK_ANALYTICS_ORIGIN",
                                          "TUNEBROOK_IP_ORIGIN", "TUNEBROOK_INSTALLER_ORIGIN",
                                          "GRABHIVE_TEST_RELEASE_FEED" };
const char kClosedLoopback[] = "http://127.0.0.1:1";

// A name without a case of its own gets the temp folder. Of kVariables that is TMPDIR alone, so a
// variable added there needs a case here unless it means the temp folder too.
QString valueFor(const TestHome &home, const QByteArray &name)
{
    if (name == "HOME")
        return home.path() + QStringLiteral("/home");
    if (name == "XDG_DATA_HOME")
        return home.dataHome();
    if (name == "XDG_CONFIG_HOME")
        return home.configHome();
    if (name == "XDG_CACHE_HOME")
        return home.cacheHome();
    if (name == "XDG_RUNTIME_DIR")
        return home.runtimeDir();
    return home.tempDir();
}

} // namespace

TestHome::TestHome()
{
    for (const char *variable : kVariables) {
        const QByteArray name(variable);
        // qgetenv gives an empty value both for an unset variable and for one set to nothing, so
        // the difference is kept apart for the destructor.
        m_wasSet.insert(name, qEnvironmentVariableIsSet(variable));
        m_saved.insert(name, qgetenv(variable));
        const QString folder = valueFor(*this, name);
        QDir().mkpath(folder);
        // The XDG base directory specification wants the runtime folder open to its owner alone,
        // and mkpath leaves the mode to the umask.
        if (name == "XDG_RUNTIME_DIR")
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(variable, folder.toLocal8Bit());
    }
    for (const char *variable : kServiceVariables) {
        m_wasSet.insert(variable, qEnvironmentVariableIsSet(variable));
        m_saved.insert(variable, qgetenv(variable));
        qputenv(variable, kClosedLoopback);
    }
}

TestHome::~TestHome()
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        if (m_wasSet.value(it.key()))
            qputenv(it.key().constData(), it.value());
        else
            qunsetenv(it.key().constData());
    }
}

QString TestHome::dataHome() const
{
    return path() + QStringLiteral("/home/.local/share");
}

QString TestHome::configHome() const
{
    return path() + QStringLiteral("/home/.config");
}

QString TestHome::cacheHome() const
{
    return path() + QStringLiteral("/home/.cache");
}

QString TestHome::runtimeDir() const
{
    return path() + QStringLiteral("/runtime");
}

QString TestHome::tempDir() const
{
    return path() + QStringLiteral("/tmp");
}

QString TestHome::appDataDir(const QString &appName) const
{
    return dataHome() + QLatin1Char('/') + appName;
}

QProcessEnvironment TestHome::environment() const
{
    // Taken from the process as it is now, so other variables a test has set reach the child. The
    // two groups are then written over it: a service variable the test has pointed at its own
    // server since is closed again here, and the caller must insert that address into the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : kVariables)
        environment.insert(QString::fromLatin1(variable), valueFor(*this, QByteArray(variable)));
    for (const char *variable : kServiceVariables)
        environment.insert(QString::fromLatin1(variable), QString::fromLatin1(kClosedLoopback));
    return environment;
}
