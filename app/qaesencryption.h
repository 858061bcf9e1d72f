#pragma once

#include <QByteArray>

// AES with the block padding done here and the cipher done by OpenSSL, block by block without its own padding.
// decode() keeps the padding in place; removePadding() takes it off when the caller wants that.
class QAESEncryption final
{
public:
    enum Aes { AES_128, AES_192, AES_256 };
    enum Mode { ECB, CBC };
    // ZERO: zero bytes up to the block size; PKCS7: n bytes of value n, always at least one;
    // ISO: 0x80 then zero bytes, nothing when the data already fills whole blocks.
    enum Padding { ZERO, PKCS7, ISO };

    QAESEncryption(Aes level, Mode mode, Padding padding = ISO);

    // A key or initialisation vector of another length is cut or filled up with zero bytes.
    QByteArray encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    // Data that does not fill whole blocks loses its incomplete last block.
    QByteArray decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    // Data whose padding does not read as this kind of padding comes back unchanged.
    QByteArray removePadding(const QByteArray &rawText) const;

    static constexpr int blockSize = 16;

private:
    QByteArray padding(int dataSize) const;
    QByteArray crypt(const QByteArray &data, const QByteArray &key, const QByteArray &iv, bool encrypt) const;
    int keySize() const;

    Aes m_level;
    Mode m_mode;
    Padding m_padding;
};
