#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

// The process-wide JavaScript bridge between the program and its embedded web pages. Until web views exist it
// keeps the registered views and records every script it was asked to run, in order.
class CefBridge final : public QObject
{
    Q_OBJECT

public:
    // Script target meaning every embedded web view and every tab view.
    static constexpr int allViews = -1;

    // Creates the bridge once; later calls do nothing.
    static void createInstance(QObject *parent = nullptr);
    // Null before createInstance.
    static CefBridge *instance();

    // Stores the pages' language ("en" for an empty code) and tells every view.
    void languageChange(const QString &code);
    QString language() const;

    void runScript(int viewId, const QString &script);
    QList<QPair<int, QString>> ranScripts() const;

    void registerView(QObject *view);
    int viewCount() const;
    // Schedules every registered view for deletion and empties the registry.
    void closeAllViews();

private:
    explicit CefBridge(QObject *parent);

    mutable QMutex m_mutex;
    QString m_language;
    QList<QPair<int, QString>> m_ranScripts;
    QList<QPointer<QObject>> m_views;
};
