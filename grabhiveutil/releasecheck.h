#pragma once

#include "canceltoken.h"

#include <string>

// Checks a downloaded yt-dlp release before anything of it runs: the detached signature of its checksum list
// (gpgv, with only the given signing key in its keyring) and a file's SHA-256 against that list.
class ReleaseCheck final
{
public:
    // The binary key packets of an ASCII-armoured key block ("" when it is not one): gpgv reads no armour.
    static std::string dearmor(const std::string &armored);
    // True when `signatureFile` is a good signature over `dataFile` by the key in `keyFile`, and, when
    // `fingerprint` is not empty, that key's primary fingerprint is this one. `why` says what failed.
    static bool verifySignature(const std::string &keyFile, const std::string &fingerprint,
                                const std::string &dataFile, const std::string &signatureFile,
                                const CancelToken &token, std::string *why);
    static std::string sha256Hex(const std::string &bytes);
    // The lower-case digest a "SHA2-256SUMS" list gives for `name`; "" when it lists no such file.
    static std::string listedDigest(const std::string &sums, const std::string &name);
};
