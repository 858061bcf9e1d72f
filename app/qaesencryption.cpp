/*
 * Runs padded data through OpenSSL's EVP interface. Encoding and decoding share one routine that
 * takes whole 16-byte blocks only: encode() reaches them by adding padding, decode() by cutting
 * off the rest. The object keeps just its settings, and each call builds its own cipher context.
 * An empty result can mean empty input as well as an OpenSSL failure.
 */
#include "qaesencryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER *cipherFor(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
    const bool ecb = mode == QAESEncryption::ECB;
    switch (level) {
    case QAESEncryption::AES_128:
        return ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
    case QAESEncryption::AES_192:
        return ecb ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
    case QAESEncryption::AES_256:
        return ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    }
    return nullptr;
}

// The last argument makes leftJustified() cut longer input too: with size 16, 20 bytes lose 4 and
// 10 bytes gain 6 zeros.
QByteArray fitted(const QByteArray &bytes, int size)
{
    return bytes.leftJustified(size, '\0', true);
}

} // namespace

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding)
    : m_level(level)
    , m_mode(mode)
    , m_padding(padding)
{
}

QByteArray QAESEncryption::encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    return crypt(rawText + padding(rawText.size()), key, iv, true);
}

QByteArray QAESEncryption::decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    // 37 bytes are cut to 32, as 37 % 16 is 5.
    return crypt(rawText.left(rawText.size() - rawText.size() % blockSize), key, iv, false);
}

QByteArray QAESEncryption::removePadding(const QByteArray &rawText) const
{
    switch (m_padding) {
    case ZERO: {
        // Zero bytes that belonged to the data itself go too, as nothing tells them from padding.
        int end = rawText.size();
        while (end > 0 && rawText.at(end - 1) == '\0')
            --end;
        return rawText.left(end);
    }
    case PKCS7: {
        if (rawText.isEmpty())
            return rawText;
        // The last byte tells how many to take off; a count outside 1 to 16, or above the size,
        // cannot be this padding.
        const int count = static_cast<unsigned char>(rawText.back());
        if (count < 1 || count > blockSize || count > rawText.size())
            return rawText;
        return rawText.left(rawText.size() - count);
    }
    case ISO: {
        int end = rawText.size();
        while (end > 0 && rawText.at(end - 1) == '\0')
            --end;
        if (end > 0 && static_cast<unsigned char>(rawText.at(end - 1)) == 0x80)
            return rawText.left(end - 1);
        return rawText;
    }
    }
    return rawText;
}

QByteArray QAESEncryption::padding(int dataSize) const
{
    // For 20 bytes this is (16 - 4) % 16 = 12; for 32 bytes the outer % turns 16 into 0.
    const int missing = (blockSize - dataSize % blockSize) % blockSize;
    switch (m_padding) {
    case ZERO:
        return QByteArray(missing, '\0');
    case PKCS7: {
        // Data that fills its blocks still gets a whole block of 16s, so that removePadding()
        // finds a count in the last byte.
        const int count = missing == 0 ? blockSize : missing;
        return QByteArray(count, static_cast<char>(count));
    }
    case ISO:
        if (missing == 0)
            return {};
        return QByteArray(1, static_cast<char>(0x80)) + QByteArray(missing - 1, '\0');
    }
    return {};
}

QByteArray QAESEncryption::crypt(const QByteArray &data, const QByteArray &key, const QByteArray &iv,
                                 bool encrypt) const
{
    if (data.isEmpty())
        return {};
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        return {};
    const QByteArray cipherKey = fitted(key, keySize());
    const QByteArray vector = fitted(iv, blockSize);
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(cipherKey.constData());
    // ECB does not chain its blocks and takes no vector.
    const auto *ivBytes = m_mode == CBC ? reinterpret_cast<const unsigned char *>(vector.constData()) : nullptr;
    if (EVP_CipherInit_ex(context.get(), cipherFor(m_level, m_mode), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return {};
    // With OpenSSL's padding off, the final call adds nothing and fails on an incomplete block,
    // hence the need for whole blocks.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    // The spare block is the room OpenSSL may ask for beyond the input length; truncate() below
    // cuts the buffer to what was written.
    QByteArray out(data.size() + blockSize, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char *>(data.constData()),
                         data.size()) != 1)
        return {};
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context.get(), outBytes + written, &finalWritten) != 1)
        return {};
    out.truncate(written + finalWritten);
    return out;
}

int QAESEncryption::keySize() const
{
    switch (m_level) {
    case AES_128:
        return 16;
    case AES_192:
        return 24;
    case AES_256:
        return 32;
    }
    return 16;
}
