#pragma once

#include <QString>

class QUrl;

// Built-in addresses of the maker's services. Each one yields to an environment variable when that is set, so a
// test (or a staging installation) can point the program at another server without a new build.

QString builtInBackendOrigin(); // TUNEBROOK_BACKEND_ORIGIN
QString builtInWebPageOrigin(); // TUNEBROOK_WEB_ORIGIN
QString configurationServerOrigin(); // TUNEBROOK_CONFIG_ORIGIN
QString networkProbeUrl(); // TUNEBROOK_PROBE_URL
QString ipInformationOrigin(); // TUNEBROOK_IP_ORIGIN
QString builtInInstallerOrigin(); // TUNEBROOK_INSTALLER_ORIGIN: where update packages are fetched

// Where a request to the maker's services may go, redirects included: https, or plain http on the loopback
// address (tests and staging servers on this machine).
bool isSafeServiceAddress(const QUrl &url);
