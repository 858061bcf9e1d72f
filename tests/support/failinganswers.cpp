/*
 * Declares the three columns of a data-driven test's table and adds a row for each pair, named for
 * example "<road> <answer>".
 */
#include "failinganswers.h"

#include <QtTest>

void FailingAnswers::addRows(const QString &road, const QVector<QPair<QByteArray, int>> &mostPerAnswer)
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("most");
    for (const auto &row : mostPerAnswer)
        QTest::newRow(qPrintable(road + QLatin1Char(' ') + QString::fromLatin1(row.first)))
            << road << row.first << row.second;
}
