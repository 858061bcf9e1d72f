#include "parsefailure.h"

#include "libraryitem.h"
#include "proxyfailure.h"

#include "platform/busystatus.h"

bool ParseFailure::isBusy(int code)
{
    return BusyStatus::isBusy(code);
}

QString ParseFailure::text(int code)
{
    if (isBusy(code))
        return tr("The site is busy.");
    switch (code) {
    case kTimedOutCode:
        return tr("The site did not answer in time.");
    case LibraryItem::kTooSlowCode:
        return tr("The site answers too slowly.");
    case kGotNothingCode:
    case kSendErrorCode:
    case kReceiveErrorCode:
        return tr("The server closed the connection");
    default:
        return ProxyFailure::instance()->text(code);
    }
}
