/*
 * Matches a file against a signing key and a list of digests. verifySignature turns the armoured
 * key into binary with dearmor, puts it in a temporary keyring, runs gpgv on it and reads the
 * signer from gpgv's status lines. The digest side is separate: on success sha256Hex and
 * listedDigest both give 64 lower-case characters, so a caller can compare them as they are. Both
 * give an empty string on failure, so two empty results must not be taken as a match.
 */
#include "releasecheck.h"

#include "childprocess.h"
#include "privatefile.h"
#include "textfile.h"
#include "textutil.h"

#include <openssl/evp.h>

#include <cctype>
#include <sstream>

namespace {

constexpr std::chrono::seconds kVerifyBound(30);
constexpr const char *kArmorBegin = "-----BEGIN PGP PUBLIC KEY BLOCK-----";
constexpr const char *kArmorEnd = "-----END PGP PUBLIC KEY BLOCK-----";

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    return c == '/' ? 63 : -1;
}

// Plain base64 over whole lines; '=' ends the data.
bool decodeBase64(const std::string &text, std::string *bytes)
{
    unsigned int buffer = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        const int value = base64Value(c);
        if (value < 0)
            return false;
        // Each character adds 6 bits and a byte leaves once 8 are held: after two characters 12
        // bits give one byte and keep 4. Bits already used are shifted out of the unsigned buffer
        // without harm.
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes->push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return true;
}

// The primary key fingerprint: the last field of gpgv's "[GNUPG:] VALIDSIG" status line.
std::string validSignatureKey(const std::string &status)
{
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("[GNUPG:] VALIDSIG ", 0) != 0)
            continue;
        const size_t last = line.find_last_of(' ');
        return line.substr(last + 1);
    }
    return std::string();
}

} // namespace

std::string ReleaseCheck::dearmor(const std::string &armored)
{
    const size_t begin = armored.find(kArmorBegin);
    const size_t end = armored.find(kArmorEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return std::string();
    // Header lines end at the first empty line; the checksum line "=XXXX" closes the data.
    const size_t body = armored.find("\n\n", begin);
    const size_t bodyCr = armored.find("\r\n\r\n", begin);
    // Takes the earlier blank line, LF or CRLF. A kind that is not found counts as `end`, so with
    // neither the block has no body and the result is empty. An LF blank line found at 60 gives a
    // start of 62.
    const size_t start = std::min(body == std::string::npos ? end : body + 2,
                                  bodyCr == std::string::npos ? end : bodyCr + 4);
    if (start >= end)
        return std::string();
    std::string bytes;
    return decodeBase64(armored.substr(start, end - start), &bytes) ? bytes : std::string();
}

bool ReleaseCheck::verifySignature(const std::string &keyFile, const std::string &fingerprint,
                                   const std::string &dataFile, const std::string &signatureFile,
                                   const CancelToken &token, std::string *why)
{
    std::string armored;
    if (!TextFile::read(keyFile, &armored)) {
        *why = "no signing key at " + keyFile;
        return false;
    }
    // Must stay in scope until gpgv has finished, as its destructor deletes the file. The path is
    // empty when dearmor found no key or the write failed.
    const PrivateFile keyring("hive-keyring", dearmor(armored));
    if (keyring.path().empty()) {
        *why = "the signing key cannot be read";
        return false;
    }
    // A home folder that does not exist: gpgv trusts only the keyring named here and writes nothing.
    const std::vector<std::string> argv { "gpgv",      "--homedir",   keyring.path() + ".none",
                                          "--keyring", keyring.path(), "--status-fd",
                                          "1",         signatureFile,  dataFile };
    const ChildProcess::Result run = ChildProcess::run(argv, token, kVerifyBound);
    if (!run.started) {
        *why = "gpgv did not start (install Debian's gpgv)";
        return false;
    }
    const std::string signer = validSignatureKey(run.out);
    // An exit code of 0 is not enough alone: without a VALIDSIG line there is no signer to compare
    // below.
    if (!run.finished || run.exitCode != 0 || signer.empty()) {
        *why = "bad signature";
        return false;
    }
    if (!fingerprint.empty() && asciiLower(signer) != asciiLower(fingerprint)) {
        *why = "signed by another key (" + signer + ")";
        return false;
    }
    return true;
}

std::string ReleaseCheck::sha256Hex(const std::string &bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    // The high half of each byte comes first: 0xa7 becomes "a7", and 32 digest bytes become 64
    // characters.
    for (unsigned int i = 0; i < size; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xf]);
    }
    return hex;
}

std::string ReleaseCheck::listedDigest(const std::string &sums, const std::string &name)
{
    std::istringstream lines(sums);
    std::string digest;
    std::string file;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        // Lines with fewer than two fields are skipped. The first line that names the file
        // decides: if its digest is not 64 characters long the result is empty, and no later line
        // is tried.
        if (!(fields >> digest >> file))
            continue;
        // "*name" marks binary mode in sha256sum's output.
        if (file == name || file == "*" + name)
            return digest.size() == 64 ? asciiLower(digest) : std::string();
    }
    return std::string();
}
