#include "parsefailure.h"

#include "libraryitem.h"
#include "proxyfailure.h"

bool ParseFailure::isBusy(int code)
{
    return code == 408 || code == 429 || code == 500 || code == 502 || code == 503 || code == 504;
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
