#pragma once

#include <QObject>
#include <QString>

// Upper-case English names of download result codes (transfer errors, our own codes, HTTP errors),
// translated at lookup.
class NetworkErrorCode final : public QObject
{
    Q_OBJECT

public:
    static NetworkErrorCode *instance();

    // The translated name of the code, or the translated "UNKNOWN".
    QString errorText(int code) const;

private:
    NetworkErrorCode() = default;
};
