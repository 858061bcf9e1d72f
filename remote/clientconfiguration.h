#pragma once

#include <QString>

// The URL configuration that the maker's configuration server hands out at start-up, AES-256-CBC encrypted. It
// replaces the bundled URL document only when it decrypts to a sound one; otherwise the URLs stay as they were.

// The edition name the configuration server knows for a program name (the executable's base name).
QString serverEditionName(const QString &applicationName);

// Asks the configuration server, waiting at most timeoutMs; GUI thread, start-up only. True when the server's
// configuration is now in force.
bool fetchClientConfiguration(int timeoutMs = 3000);

// Installs the configuration of a reply body; true when it replaced the URL configuration.
bool parseClientConfiguration(const QString &replyBody);

// The key text and initialisation vector shared with the server: settings whose default is the built-in value.
// Never log them.
QString clientConfigurationKeyText();
QString clientConfigurationIv();
// The values those settings default to; a stand-in configuration server encrypts with them.
QString builtInClientConfigurationKeyText();
QString builtInClientConfigurationIv();
