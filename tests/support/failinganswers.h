#pragma once

#include "patience.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

// The tables of roads x answers: how often one road of the program asks a site that fails. Every such table has the
// same columns: the road, the site's answer (as TestHttpServer::Response::failing names it) and the most requests
// of the failing link from the user's one action until a quiet while after its outcome.
class FailingAnswers final
{
public:
    // The columns, and a row "<road> <answer>" for each answer with the most it may be asked.
    static void addRows(const QString &road, const QVector<QPair<QByteArray, int>> &mostPerAnswer);
};

// The server's requests of the path stop coming (nothing more for 3 s), and they were at least one and at most `most`.
#define VERIFY_ASKED_AT_MOST(server, path, most)                                                                       \
    do {                                                                                                               \
        const int asked_ = (server).hitCount(path);                                                                    \
        TRY_COMPARE_AND_HOLD((server).hitCount(path), asked_, 3000);                                                   \
        QVERIFY2(asked_ >= 1 && asked_ <= (most), qPrintable(QStringLiteral("%1 requests").arg(asked_)));              \
    } while (false)
