#pragma once

#include <QCoreApplication>
#include <QString>

// The words for a parse or a search that failed, alike on every road that shows one (the queue row, Browse's panel, a
// search result's formats, the search page): a site that could not be reached, one that did not answer in time, one
// that answers too slowly to wait for, a server that closed the connection, one that stayed busy through the whole
// wait, a proxy that failed. "" for a code without words of its own: the road keeps its general text.
class ParseFailure final
{
    Q_DECLARE_TR_FUNCTIONS(ParseFailure)

public:
    // The transfer library's codes of a site that could not be reached: its name did not resolve, its connection
    // failed or was refused.
    static constexpr int kUnknownHostCode = 6;
    static constexpr int kNoConnectionCode = 7;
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
    // A failure of the site's network or server that passes by itself, told in the program's own words: what the
    // engine waits out, and a try again may mend.
    static bool passes(int code);
    static QString text(int code);

private:
    static QString passingText(int code);
};
