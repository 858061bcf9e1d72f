#pragma once

#include <QStringList>

class TestHttpServer;

// Points the analytics sender at the test server, sending often, and reads back the names of the events it
// has posted there, in order.
void sendAnalyticsTo(TestHttpServer &server);
QStringList postedEventNames(const TestHttpServer &server);
// The names posted once everything sent before the call has arrived: events go out one at a time in order, so a
// marker sent now arrives after them all. The markers are left out.
QStringList settledEventNames(const TestHttpServer &server);
