#pragma once

#include "testhttpserver.h"

// An answer with one content type (the test kit's text() already names one).
inline TestHttpServer::Response typedResponse(const QByteArray &body, const QByteArray &type, int status = 200)
{
    TestHttpServer::Response response;
    response.status = status;
    response.body = body;
    return response.withHeader("Content-Type", type);
}
