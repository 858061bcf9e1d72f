#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// One export call as the fake engine received it: texts as bytes, numbers as int, flags as bool.
struct FakeCall
{
    QByteArray name;
    QVariantList args;
    Qt::HANDLE thread = nullptr;
};

// The control side of the fake engine library. The library exports the engine's 45 names, records every
// call, hands out ids from its own counter (1, 2, ...; never reused) and runs every report on its own
// report thread, in the order fired. A test links this library and the wrapper loads the same file, so both
// share one copy.
class FakeEngine final
{
public:
    // Forgets calls and scripts after every fired report has run; the id counter goes on.
    static void reset();

    static QList<FakeCall> calls();
    static QList<FakeCall> calls(const QByteArray &name);
    static int callCount(const QByteArray &name);
    // The id the next id-returning export hands out, unless a result is queued for it.
    static int peekNextId();

    // The next call of the export answers `value` instead of a new id (or as its int/bool result).
    static void queueResult(const QByteArray &name, int value);
    // The next call of parseUtubedlUrl, search, parseUrl, requestFromRemoteWwebServer, associate or
    // associateHistory answers through its reply callback with the id it returns. With beforeReturn, the
    // reply is already running on the report thread, held up only by the wrapper, when the export returns
    // (unless the report thread stays busy for a second).
    static void scriptReply(const QByteArray &name, int http, const QByteArray &text, bool beforeReturn);
    // isLoginCookiesTagMatched answers true for this host and cookie name.
    static void setLoginCookie(const QByteArray &host, const QByteArray &cookieName);
    // isSearchlistUrl / isSearchMixedUlr / isUrlInSupportedSites answer true for this URL.
    static void setUrlAnswer(const QByteArray &name, const QByteArray &url);

    // Runs inside every export, on the caller's thread, after the call was recorded; empty to remove.
    static void setCallHook(std::function<void(const FakeCall &)> hook);

    // Reports, run on the report thread in the order fired.
    static void fireDownloading(int id, int idx, qint64 total, qint64 block, qint64 downloaded, int speed);
    static void fireBegin(int id, int code, qint64 total);
    static void fireDone(int id, int idx);
    static void fireOperateState(int id, int code);
    static void fireParseReply(int id, int http, const QByteArray &text);
    static void fireRequestReply(int id, int http, const QByteArray &text);
    static void fireSearchReply(int id, int http, const QByteArray &text);
    static void fireAssociate(int id, const QByteArray &text);
    static void fireAssociateHistory(int id, const QByteArray &text);
    static void firePerformRemote(int id, int http, const QByteArray &text);
    static void fireConvertProgress(int id, int fileType, int progress);
    static void fireLyrics(int id, const QByteArray &path);
    static void fireVideoToMp3(int id, const QByteArray &path);
    static void fireSitesLogin(const QByteArray &json);

    // Returns when every report fired so far has run.
    static void waitIdle();
    static Qt::HANDLE reportThread();
};
