#pragma once

#include <QString>
#include <QVariantList>

// A change of a stored library row waiting for the database writer, stored after the rows queued before it.
struct PendingStatement
{
    QString sql;
    QVariantList values;
};
