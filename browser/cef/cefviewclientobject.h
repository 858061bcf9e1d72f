#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The object pages reach as "CefViewClient": the one door from a page's script into the program.
class CefViewClientObject final : public QObject
{
    Q_OBJECT

public:
    explicit CefViewClientObject(QObject *parent);

    Q_INVOKABLE void invokeMethod(const QString &method, const QVariantList &arguments);

signals:
    void sInvoked(QString method, QVariantList arguments);
};
