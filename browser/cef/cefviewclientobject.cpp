/*
 * Passes a page script's call on as a signal, arguments unchanged.
 */
#include "cefviewclientobject.h"

CefViewClientObject::CefViewClientObject(QObject *parent)
    : QObject(parent)
{
}

void CefViewClientObject::invokeMethod(const QString &method, const QVariantList &arguments)
{
    emit sInvoked(method, arguments);
}
