/*
 * One private lookup decides both whether a failure passes by itself and how it is worded; text()
 * turns to ProxyFailure for the codes it leaves empty.
 */
#include "parsefailure.h"

#include "libraryitem.h"
#include "proxyfailure.h"

#include "platform/busystatus.h"

bool ParseFailure::isBusy(int code)
{
    return BusyStatus::isBusy(code);
}

bool ParseFailure::passes(int code)
{
    return !passingText(code).isEmpty();
}

QString ParseFailure::text(int code)
{
    const QString words = passingText(code);
    return words.isEmpty() ? ProxyFailure::instance()->text(code) : words;
}

QString ParseFailure::passingText(int code)
{
    if (isBusy(code))
        return tr("The site is busy.");
    switch (code) {
    case kUnknownHostCode:
    case kNoConnectionCode:
        return tr("The site could not be reached.");
    case kTimedOutCode:
        return tr("The site did not answer in time.");
    case LibraryItem::kTooSlowCode:
        return tr("The site answers too slowly.");
    case kGotNothingCode:
    case kSendErrorCode:
    case kReceiveErrorCode:
        return tr("The server closed the connection");
    // Empty also means "does not pass": giving a code words above makes passes() true for it.
    default:
        return QString();
    }
}
