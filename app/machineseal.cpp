/*
 * Seals a text as a prefix plus the Base64 of initialisation vector, cipher text and tag, and
 * opens it again. The tag covers the first two and is checked before anything is decrypted. Both
 * keys are recomputed from the machine's identity on each use, so neither is part of the sealed
 * text.
 */
#include "machineseal.h"

#include "qaesencryption.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSysInfo>

namespace {

const QLatin1String kPrefix("sealed:v1:");
constexpr int kIvSize = QAESEncryption::blockSize;
constexpr int kTagSize = 16;

QByteArray machineKey(const char *purpose)
{
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    // The purpose gives cipher and tag different keys, each 32 bytes as AES-256 needs. Changing
    // the hashed text, or the host name where it replaces an empty id, makes existing seals
    // unopenable.
    return QCryptographicHash::hash(QByteArray("tunebrook/") + purpose + '/' + machine, QCryptographicHash::Sha256);
}

QByteArray tagOf(const QByteArray &data)
{
    return QMessageAuthenticationCode::hash(data, machineKey("tag"), QCryptographicHash::Sha256).left(kTagSize);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Collected over all bytes, so timing does not show where the first difference lies.
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QAESEncryption sealCipher()
{
    return QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
}

} // namespace

QString sealForThisMachine(const QString &text)
{
    QByteArray iv(kIvSize, Qt::Uninitialized);
    // fillRange counts 32-bit words: 16 bytes are 4 of them.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(iv.data()), kIvSize / 4);
    const QByteArray data = iv + sealCipher().encode(text.toUtf8(), machineKey("cipher"), iv);
    return kPrefix + QString::fromLatin1((data + tagOf(data)).toBase64());
}

QString openMachineSeal(const QString &sealed)
{
    if (!isMachineSealed(sealed))
        return {};
    const QByteArray raw = QByteArray::fromBase64(sealed.mid(kPrefix.size()).toLatin1());
    // PKCS7 pads even an empty text to a full block, so the least is 16 + 16 + 16 = 48 bytes.
    if (raw.size() < kIvSize + QAESEncryption::blockSize + kTagSize)
        return {};
    const QByteArray data = raw.left(raw.size() - kTagSize);
    if (!sameBytes(tagOf(data), raw.right(kTagSize)))
        return {};
    const QAESEncryption cipher = sealCipher();
    const QByteArray plain = cipher.decode(data.mid(kIvSize), machineKey("cipher"), data.left(kIvSize));
    return QString::fromUtf8(cipher.removePadding(plain));
}

bool isMachineSealed(const QString &text)
{
    return text.startsWith(kPrefix);
}
