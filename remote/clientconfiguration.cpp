/*
 * Fetches the URL document from the configuration server at start-up and puts it in force.
 * fetchClientConfiguration() posts the interface language, waits for the reply and hands its body
 * to parseClientConfiguration(), which decodes, decrypts and checks the "data" member.
 * replaceUrlConfig() runs only after these checks have passed, so a failure on the way leaves the
 * URL configuration untouched. The key and the vector are read from the settings at each
 * decryption.
 */
#include "clientconfiguration.h"

#include "app/askturns.h"
#include "app/appinfo.h"
#include "app/jsontext.h"
#include "app/productconfig.h"
#include "app/qaesencryption.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "remote/appurl.h"
#include "remote/servicereplyguard.h"
#include "remote/serviceorigins.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>

namespace {

const char kKeySetting[] = "client_config_key";
const char kIvSetting[] = "client_config_iv";
const char kDefaultKeyText[] = "a3c9e1b7d2f04a6c8e5b1d3f7a9c2e4b6d8f0a1c3e5b7d9f2a4c6e8b0d1f3a5c";
const char kDefaultIv[] = "7b2e94c1a05f63d8";

QString settingOr(const char *key, const char *builtIn)
{
    const QString value = Config::instance()->getConfigValue(QLatin1String(key));
    // A setting saved as an empty text counts as unset and yields the built-in value.
    return value.isEmpty() ? QString::fromLatin1(builtIn) : value;
}

QByteArray requestBody()
{
    QString language = StoragePath::instance()->uiLanguage();
    if (language.isEmpty())
        language = QStringLiteral("en");
    const QJsonObject body { { QStringLiteral("lang"), language } };
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

// Padding is checked byte by byte: a wrong key or damaged data rarely ends in valid padding, and never in valid
// padding and a URL document.
bool stripPkcs7Padding(QByteArray *plain)
{
    if (plain->isEmpty())
        return false;
    // The last byte gives the padding length: a 16-byte block ending in 03 03 03 keeps 13 bytes.
    // The cast keeps bytes from 0x80 up positive where char is signed.
    const int count = static_cast<unsigned char>(plain->back());
    // A count above the data size would start the loop below at a negative index.
    if (count < 1 || count > QAESEncryption::blockSize || count > plain->size())
        return false;
    for (int i = plain->size() - count; i < plain->size(); ++i) {
        if (static_cast<unsigned char>(plain->at(i)) != count)
            return false;
    }
    plain->chop(count);
    return true;
}

QByteArray decryptedData(const QString &data)
{
    const auto decoded = QByteArray::fromBase64Encoding(data.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray cipher = decoded.decoded;
    // CBC output consists of whole 16-byte blocks, so 20 decoded bytes mean a cut or damaged text
    // and are refused before decryption.
    if (!decoded || cipher.isEmpty() || cipher.size() % QAESEncryption::blockSize != 0)
        return {};
    // AES-256 takes 32 key bytes: the first 32 characters of the text as they stand, not the bytes
    // their hex digits would spell.
    const QByteArray key = clientConfigurationKeyText().left(32).toLatin1();
    const QByteArray iv = clientConfigurationIv().toLatin1();
    QByteArray plain
        = QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7).decode(cipher, key, iv);
    if (!stripPkcs7Padding(&plain))
        return {};
    return plain;
}

} // namespace

// Three names map to another edition name, compared without regard to case: "Fenwarth" gives
// "vantrel". Any other name is passed on in lower case.
QString serverEditionName(const QString &applicationName)
{
    const QString name = applicationName.toLower();
    if (name == QLatin1String("fenwarth"))
        return QStringLiteral("vantrel");
    if (name == QLatin1String("corvalyn"))
        return QStringLiteral("oskerin");
    if (name == QLatin1String("larkwen"))
        return QStringLiteral("fenwix");
    return name;
}

QString clientConfigurationKeyText()
{
    return settingOr(kKeySetting, kDefaultKeyText);
}

QString clientConfigurationIv()
{
    return settingOr(kIvSetting, kDefaultIv);
}

QString builtInClientConfigurationKeyText()
{
    return QString::fromLatin1(kDefaultKeyText);
}

QString builtInClientConfigurationIv()
{
    return QString::fromLatin1(kDefaultIv);
}

bool fetchClientConfiguration(int timeoutMs)
{
    const QString edition = serverEditionName(QCoreApplication::applicationName());
    const QUrl url(configurationServerOrigin() + QStringLiteral("/cliconf/%1").arg(edition));
    // While the origin's turn has not come, nothing is sent and the caller gets false at once.
    if (AskTurns::instance()->waitMs(url) > 0)
        return false;
    QNetworkRequest request(url);
    request.setRawHeader("X-Version", AppInfo::instance()->version().toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    // The manager is declared before the reply and so destroyed after it; the other way round it
    // would delete its child reply, and the scoped pointer would delete that again.
    QNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.post(request, requestBody()));
    ServiceReplyGuard::waitFor(reply.data(), timeoutMs);

    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "[cliconf] no configuration:" << reply->errorString();
        return false;
    }
    return parseClientConfiguration(QString::fromUtf8(reply->readAll()));
}

bool parseClientConfiguration(const QString &replyBody)
{
    const QString data = jsonObjectFromString(replyBody).value(QLatin1String("data")).toString();
    // A "data" member that is missing or not a string also reads as an empty text and ends here.
    if (data.isEmpty())
        return false;
    const QByteArray plain = decryptedData(data);
    QJsonObject document;
    // parseJsonObject() reports success as 0. An empty plain text stands for each refusal in
    // decryptedData(), and also for a message that held nothing but padding.
    if (plain.isEmpty() || parseJsonObject(QString::fromUtf8(plain), document) != 0
        || !AppUrl::isUrlDocument(document)) {
        qDebug() << "[cliconf] the configuration does not decrypt to a URL document; the URLs stay";
        return false;
    }
    replaceUrlConfig(document);
    qDebug() << "parseConfig:" << plain;
    return true;
}
