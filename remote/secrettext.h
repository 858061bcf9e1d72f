#pragma once

#include <QString>

// Log forms of texts that may carry tokens or passwords: the debug output must never show them.

// "(hidden)" for a non-empty secret, an empty text for an empty one.
QString hiddenSecret(const QString &secret);
// The JSON text with the values of secret members ("token", "password", ...) at any depth hidden; a text that is
// not JSON is shown by its size only, since nothing tells what it holds.
QString withoutSecrets(const QString &jsonText);
// "user:password" credentials with the password hidden.
QString hiddenCredentials(const QString &credentials);
