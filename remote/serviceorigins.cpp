/*
 * Gives the service addresses, reading the environment anew at each call, and decides by scheme
 * and host whether a request may go to a URL.
 */
#include "serviceorigins.h"

#include <QByteArray>
#include <QHostAddress>
#include <QUrl>

namespace {

QString originOr(const char *variable, const char *builtIn)
{
    // A variable that holds only blanks counts as unset.
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? QString::fromLatin1(builtIn) : value;
}

} // namespace

QString builtInBackendOrigin()
{
    return originOr("TUNEBROOK_BACKEND_ORIGIN", "https://api.tunebrook.example:8086");
}

QString builtInWebPageOrigin()
{
    return originOr("TUNEBROOK_WEB_ORIGIN", "https://web.tunebrook.example");
}

QString configurationServerOrigin()
{
    return originOr("TUNEBROOK_CONFIG_ORIGIN", "https://config.tunebrook.example");
}

QString networkProbeUrl()
{
    return originOr("TUNEBROOK_PROBE_URL", "https://www.google.com/");
}

QString ipInformationOrigin()
{
    return originOr("TUNEBROOK_IP_ORIGIN", "https://ipinfo.io");
}

QString builtInInstallerOrigin()
{
    return originOr("TUNEBROOK_INSTALLER_ORIGIN", "https://www.tunebrook.example");
}

bool isSafeServiceAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    // The host must be the IPv4 loopback address in numbers: QHostAddress does not resolve names,
    // so "localhost" gives a null address and is refused over plain http.
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()) == QHostAddress(QHostAddress::LocalHost);
}
