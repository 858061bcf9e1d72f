#pragma once

#include <QString>

// Download links are stored encrypted: Base64 of AES-128-ECB (ISO padding) over the link's Base64 text.
// A key text of 16 UTF-8 bytes is the key itself; any other is replaced by the first 16 bytes of its SHA-256.

QString aesEncryptToBase64(const QString &text, const QString &keyText);
// Without deriveKey a key text of another length is cut or filled up with zero bytes.
// A wrong key or damaged input gives some other text, often empty; nothing is reported.
QString aesDecryptFromBase64(const QString &storedText, const QString &keyText, bool deriveKey);

// The key text of the stored links. It is a setting: the settings service hands its value over at start-up;
// until then, and for an empty value, the built-in default applies. Never log it.
QString defaultLinkKeyText();
QString linkKeyText();
void setLinkKeyText(const QString &keyText);
