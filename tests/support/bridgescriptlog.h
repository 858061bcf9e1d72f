#pragma once

#include "browser/cefbridge.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// The scripts asked of the bridge's embedded views from now on, as (view id or allViews, script); a test sees
// what would reach the pages without any view existing.
class BridgeScriptLog final
{
public:
    explicit BridgeScriptLog(CefBridge *bridge)
    {
        m_connection = QObject::connect(bridge, &CefBridge::toRunJsEx, [this](int page, int viewId, const QString &js,
                                                                             bool allPage) {
            m_scripts.append({ allPage || page != -1 ? page : viewId, js });
        });
        m_makerConnection = QObject::connect(bridge, &CefBridge::toRunJsOnMakerPage,
                                             [this](int viewId, const QString &js) { m_scripts.append({ viewId, js }); });
    }
    ~BridgeScriptLog()
    {
        QObject::disconnect(m_connection);
        QObject::disconnect(m_makerConnection);
    }
    BridgeScriptLog(const BridgeScriptLog &) = delete;
    BridgeScriptLog &operator=(const BridgeScriptLog &) = delete;

    QList<QPair<int, QString>> scripts() const { return m_scripts; }

private:
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_makerConnection;
    QList<QPair<int, QString>> m_scripts;
};
