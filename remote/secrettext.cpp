/*
 * Rewrites texts for the log so that secrets show as a fixed mark. withoutSecrets() parses the
 * JSON and rebuilds it through hiddenMembers() and hiddenValues(), which call each other down the
 * nesting; the caller's text is not changed.
 */
#include "secrettext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isSecretMember(const QString &name)
{
    // "token" and "password" match anywhere in the name, so "access_token" and "newPassword"
    // count; "pwd" must be the whole name, in any letter case.
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("token")) || lower.contains(QLatin1String("password"))
        || lower == QLatin1String("pwd") || lower == QLatin1String("encryption_key");
}

QJsonValue hiddenValues(const QJsonValue &value);

QJsonObject hiddenMembers(const QJsonObject &object)
{
    QJsonObject result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const bool secret = isSecretMember(it.key()) && it.value().isString();
        result.insert(it.key(), secret ? QJsonValue(hiddenSecret(it.value().toString())) : hiddenValues(it.value()));
    }
    return result;
}

QJsonValue hiddenValues(const QJsonValue &value)
{
    if (value.isObject())
        return hiddenMembers(value.toObject());
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue &element : value.toArray())
            result.append(hiddenValues(element));
        return result;
    }
    return value;
}

} // namespace

QString hiddenSecret(const QString &secret)
{
    // An empty secret stays empty, so the log still tells a missing one from a given one.
    return secret.isEmpty() ? QString() : QStringLiteral("(hidden)");
}

QString withoutSecrets(const QString &jsonText)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("(%1 characters, not JSON)").arg(jsonText.size());
    // A text parsed without error has an object or an array at its top.
    const QJsonDocument shown = document.isObject() ? QJsonDocument(hiddenMembers(document.object()))
                                                    : QJsonDocument(hiddenValues(document.array()).toArray());
    return QString::fromUtf8(shown.toJson(QJsonDocument::Compact));
}

QString hiddenCredentials(const QString &credentials)
{
    // The first colon splits: "ann:x:y" becomes "ann:(hidden)". Without a colon nothing tells user
    // from password, so the whole text is hidden.
    const int colon = credentials.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return hiddenSecret(credentials);
    return credentials.left(colon) + QLatin1Char(':') + hiddenSecret(credentials.mid(colon + 1));
}
