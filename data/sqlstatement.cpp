/*
 * Prepares, binds and runs SQL for the helpers here, which differ in what they return and in
 * whether they log a failure. Positional values all pass through sqlValue in runStatement, and
 * named ones in bindNamed.
 */
#include "sqlstatement.h"

#include <QDebug>
#include <QSqlError>

QVariant sqlValue(const QVariant &value)
{
    if (value.userType() == QMetaType::QString && value.isNull())
        return QString(QLatin1String(""));
    return value;
}

void bindNamed(QSqlQuery &query, const char *name, const QVariant &value)
{
    query.bindValue(QLatin1String(name), sqlValue(value));
}

bool runStatement(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return false;
    // Values fill the "?" markers from left to right, so their order must match the SQL.
    for (const QVariant &value : values)
        query.addBindValue(sqlValue(value));
    return query.exec();
}

bool execStatement(const QSqlDatabase &connection, const QString &sql, const QVariantList &values, const char *context)
{
    QSqlQuery query(connection);
    if (runStatement(query, sql, values))
        return true;
    qDebug() << query.lastError().text();
    qDebug() << context << "failed" << sql;
    return false;
}

// A failure is not logged here and looks the same to the caller as an empty result.
QVariant firstValue(const QSqlDatabase &connection, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!runStatement(query, sql, values) || !query.next())
        return {};
    return query.value(0);
}

int insertStatement(const QSqlDatabase &connection, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(connection);
    if (!runStatement(query, sql, values)) {
        qDebug() << "Database::sqlInsertAndGetLastId SQL exec Error:" << sql;
        qDebug() << query.lastError().text();
        return 0;
    }
    return query.lastInsertId().toInt();
}

bool inWriteTransaction(const QSqlDatabase &connection, const std::function<bool()> &body)
{
    if (!execStatement(connection, QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // The body must use this same connection, or its writes fall outside the transaction, and must
    // not begin another one, which SQLite refuses.
    if (!body()) {
        execStatement(connection, QStringLiteral("ROLLBACK"));
        return false;
    }
    if (execStatement(connection, QStringLiteral("COMMIT")))
        return true;
    // A COMMIT refused as busy leaves the transaction open in SQLite; without this, the next BEGIN
    // on the connection would fail.
    execStatement(connection, QStringLiteral("ROLLBACK"));
    return false;
}
