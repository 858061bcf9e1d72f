#pragma once

#include <QString>

// A query a page sent to the program; the program answers none, so only its text and id are kept.
class QCefQuery final
{
public:
    QCefQuery() = default;
    QCefQuery(const QString &request, qint64 id)
        : m_request(request)
        , m_id(id)
    {
    }
    QString request() const { return m_request; }
    qint64 id() const { return m_id; }

private:
    QString m_request;
    qint64 m_id = -1;
};
