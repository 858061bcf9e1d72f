#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// Statements with bound values on one connection. Values are never spliced into the SQL text, and
// failures are logged with the statement text only, so no setting or link ever reaches the log.

// The value as it is bound: Qt binds a null QString as NULL, which the NOT NULL text columns refuse,
// so a text is always bound as a text.
QVariant sqlValue(const QVariant &value);
// Binds a named marker (":name") of a prepared query.
void bindNamed(QSqlQuery &query, const char *name, const QVariant &value);
// Prepares the statement on the query, binds the values in order and runs it.
bool runStatement(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
// Runs a statement that returns no rows; logs the driver's error and "<context> failed" with the statement.
bool execStatement(const QSqlDatabase &connection, const QString &sql, const QVariantList &values = {},
                   const char *context = "Database::exec");
// The first column of the first row; an invalid value when there is no row or the statement failed.
QVariant firstValue(const QSqlDatabase &connection, const QString &sql, const QVariantList &values = {});
// Runs an INSERT and returns the new row's id; 0 when it failed.
int insertStatement(const QSqlDatabase &connection, const QString &sql, const QVariantList &values = {});
// Runs the body inside BEGIN IMMEDIATE (the write lock is taken at once, so the body never meets a busy upgrade).
// Commits when the body returns true, rolls back otherwise; true when the commit succeeded.
bool inWriteTransaction(const QSqlDatabase &connection, const std::function<bool()> &body);
