/*
 * Turns a link text into a storable encrypted text and back, and holds a key text for it.
 * Encryption runs UTF-8, Base64, AES and Base64 again; decryption undoes these steps in reverse.
 * The key text sits in one process-wide setting behind a mutex, while the two cipher functions
 * take theirs as an argument instead of reading it.
 */
#include "linkcrypto.h"

#include "qaesencryption.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr int kKeySize = 16;

QByteArray linkKey(const QString &keyText, bool deriveKey)
{
    const QByteArray bytes = keyText.toUtf8();
    // The length counts UTF-8 bytes, not characters: a 15-byte text is hashed to 32 bytes and cut
    // to 16, unless deriveKey is false.
    if (bytes.size() == kKeySize || !deriveKey)
        return bytes;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(kKeySize);
}

QAESEncryption linkCipher()
{
    return QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
}

struct LinkKeySetting
{
    QMutex mutex;
    QString keyText;
};

// Built on the first call, so it is ready even for code running during static initialisation.
LinkKeySetting &linkKeySetting()
{
    static LinkKeySetting setting;
    return setting;
}

} // namespace

QString aesEncryptToBase64(const QString &text, const QString &keyText)
{
    if (text.isEmpty())
        return {};
    const QByteArray inner = text.toUtf8().toBase64();
    return QString::fromLatin1(linkCipher().encode(inner, linkKey(keyText, true)).toBase64());
}

QString aesDecryptFromBase64(const QString &storedText, const QString &keyText, bool deriveKey)
{
    if (storedText.isEmpty())
        return {};
    const QByteArray cipherText = QByteArray::fromBase64(storedText.toLatin1());
    // The padding bytes 0x80 and 0x00 lie outside the Base64 alphabet, so decoding skips them.
    const QByteArray plain = QByteArray::fromBase64(linkCipher().decode(cipherText, linkKey(keyText, deriveKey)));
    const int zero = plain.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? plain : plain.left(zero));
}

QString defaultLinkKeyText()
{
    return QStringLiteral("qexa3816!9473!%");
}

QString linkKeyText()
{
    LinkKeySetting &setting = linkKeySetting();
    QMutexLocker locker(&setting.mutex);
    // The returned copy is made while the lock is still held.
    return setting.keyText.isEmpty() ? defaultLinkKeyText() : setting.keyText;
}

void setLinkKeyText(const QString &keyText)
{
    LinkKeySetting &setting = linkKeySetting();
    QMutexLocker locker(&setting.mutex);
    setting.keyText = keyText;
}
