#pragma once

#include <QString>

// Texts that must not be kept in clear (remembered passwords) are sealed with a key bound to this machine:
// AES-256-CBC with a fresh initialisation vector and an HMAC-SHA256 tag, so a copied database reveals nothing
// and a damaged or foreign text is recognised instead of decrypted to garbage.

QString sealForThisMachine(const QString &text);
// The sealed text's clear form; an empty text for anything not sealed on this machine.
QString openMachineSeal(const QString &sealed);
bool isMachineSealed(const QString &text);
