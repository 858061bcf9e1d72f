#pragma once

#include <QStringList>

class TestHttpServer;

// Points the analytics sender at the test server, sending often, and reads back the names of the events it
// has posted there, in order.
void sendAnalyticsTo(TestHttpServer &server);
QStringList postedEventNames(const TestHttpServer &server);
