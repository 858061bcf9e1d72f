#pragma once

#include <QCoreApplication>
#include <QString>

// The words for a parse or a search that failed, alike on every road that shows one (the queue row, Browse's panel, a
// search result's formats, the search page): a site that did not answer in time, one that answers too slowly to wait
// for, a server that closed the connection, one that stayed busy through the whole wait, a proxy that failed. "" for a code without words of its own: the road keeps
// its general text.
class ParseFailure final
{
    Q_DECLARE_TR_FUNCTIONS(ParseFailure)

public:
    // The transfer library's time-out.
    static constexpr int kTimedOutCode = 28;
    // The transfer library's codes of a server that closed the connection: before any answer, while the request
    // went out, while the answer came.
    static constexpr int kGotNothingCode = 52;
    static constexpr int kSendErrorCode = 55;
    static constexpr int kReceiveErrorCode = 56;

    // The answers of a site that is busy or whose gateway failed (BusyStatus), which a wait rides out until it lasts
    // too long.
    static bool isBusy(int code);
    static QString text(int code);
};
