#pragma once

#include <QtTest>

// The Retry-After values a site may name, against a wait of kNamedDelayWindowMs: within what is left of it after
// the first answer, just past it, far past it as seconds and as a date, and a value that cannot be read.
constexpr int kNamedDelayWindowMs = 6300;

inline void addNamedDelayRows()
{
    QTest::addColumn<QByteArray>("retryAfter"); // as TestHttpServer::Response::retryAfter reads it
    QTest::addColumn<int>("namedMs"); // the delay the value names; -1: none (the row waits its window)
    QTest::addColumn<bool>("endsAtOnce");
    QTest::newRow("5 s") << QByteArray("5") << 5000 << false;
    QTest::newRow("what is left of the window") << QByteArray("6") << 6000 << false;
    QTest::newRow("just past it") << QByteArray("7") << 7000 << true;
    QTest::newRow("an hour") << QByteArray("3600") << 3600000 << true;
    QTest::newRow("a date an hour away") << QByteArray("an hour away") << 3600000 << true;
    QTest::newRow("a value that cannot be read") << QByteArray("soon") << -1 << false;
}
