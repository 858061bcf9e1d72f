/*
 * Turns a numeric result code into display text by searching a constant table of English strings.
 * The table only marks its strings for translation; errorText() hands the matching one to tr() at
 * the moment of the call, so a translator installed later affects the lookups after it, but not
 * texts already returned. Callers reach the lookup through one shared object, which keeps no data
 * of its own. Adding a code means adding a table row; the search itself needs no change.
 */
#include "networkerrorcode.h"

#include <QtGlobal>

namespace {

// One table row. QT_TRANSLATE_NOOP leaves the plain string literal in place and only lets Qt's
// lupdate collect it, under the context given as its first argument. That context must stay equal
// to the class name, because tr() looks strings up under the class name; with another context the
// translation would not be found and the English text would show. The rows hold no translated
// text, so the table can be constexpr and needs no set-up at start.
struct ErrorName
{
    // Compared for equality only, so the order of rows does not affect the result: the HTTP codes
    // from 400 stand after 3012. Each code should appear once, since the first match wins and a
    // second row with the same code would never be reached.
    int code;
    // Points to a string literal, which lives as long as the program, so nothing owns or frees it.
    // The English text is also the key into the translation files: after a change here, the old
    // translation no longer matches until those files are updated too.
    const char *text;
};

// The transfer library's codes 1-96 as its 7.69-7.72 releases named them, then our own codes and HTTP errors.
constexpr ErrorName kErrorNames[] = {
    { 1, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNSUPPORTED PROTOCOL") },
    { 2, QT_TRANSLATE_NOOP("NetworkErrorCode", "FAILED INIT") },
    { 3, QT_TRANSLATE_NOOP("NetworkErrorCode", "URL MALFORMAT") },
    { 4, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT BUILT IN") },
    { 5, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE PROXY") },
    { 6, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE HOST") },
    { 7, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT CONNECT") },
    { 8, QT_TRANSLATE_NOOP("NetworkErrorCode", "WEIRD SERVER REPLY") },
    { 9, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE ACCESS DENIED") },
    { 10, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT FAILED") },
    { 11, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASS REPLY") },
    { 12, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT TIMEOUT") },
    { 13, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASV REPLY") },
    { 14, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD 227 FORMAT") },
    { 15, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP CANT GET HOST") },
    { 16, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 PROBLEM") },
    { 17, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT SET TYPE") },
    { 18, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARTIAL FILE") },
    { 19, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT RETR FILE") },
    { 20, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE20") },
    { 21, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUOTE ERROR") },
    { 22, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RETURNED ERROR") },
    { 23, QT_TRANSLATE_NOOP("NetworkErrorCode", "WRITE ERROR") },
    { 24, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE24") },
    { 25, QT_TRANSLATE_NOOP("NetworkErrorCode", "UPLOAD FAILED") },
    { 26, QT_TRANSLATE_NOOP("NetworkErrorCode", "READ ERROR") },
    { 27, QT_TRANSLATE_NOOP("NetworkErrorCode", "OUT OF MEMORY") },
    { 28, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPERATION TIMEDOUT") },
    { 29, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE29") },
    { 30, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PORT FAILED") },
    { 31, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT USE REST") },
    { 32, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE32") },
    { 33, QT_TRANSLATE_NOOP("NetworkErrorCode", "RANGE ERROR") },
    { 34, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP POST ERROR") },
    { 35, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CONNECT ERROR") },
    { 36, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD DOWNLOAD RESUME") },
    { 37, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILE COULDNT READ FILE") },
    { 38, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP CANNOT BIND") },
    { 39, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP SEARCH FAILED") },
    { 40, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE40") },
    { 41, QT_TRANSLATE_NOOP("NetworkErrorCode", "FUNCTION NOT FOUND") },
    { 42, QT_TRANSLATE_NOOP("NetworkErrorCode", "ABORTED BY CALLBACK") },
    { 43, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD FUNCTION ARGUMENT") },
    { 44, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE44") },
    { 45, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTERFACE FAILED") },
    { 46, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE46") },
    { 47, QT_TRANSLATE_NOOP("NetworkErrorCode", "TOO MANY REDIRECTS") },
    { 48, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNKNOWN OPTION") },
    { 49, QT_TRANSLATE_NOOP("NetworkErrorCode", "TELNET OPTION SYNTAX") },
    { 50, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE50") },
    { 51, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE51") },
    { 52, QT_TRANSLATE_NOOP("NetworkErrorCode", "GOT NOTHING") },
    { 53, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE NOTFOUND") },
    { 54, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE SETFAILED") },
    { 55, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND ERROR") },
    { 56, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECV ERROR") },
    { 57, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE57") },
    { 58, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CERTPROBLEM") },
    { 59, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CIPHER") },
    { 60, QT_TRANSLATE_NOOP("NetworkErrorCode", "PEER FAILED VERIFICATION") },
    { 61, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD CONTENT ENCODING") },
    { 62, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP INVALID URL") },
    { 63, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILESIZE EXCEEDED") },
    { 64, QT_TRANSLATE_NOOP("NetworkErrorCode", "USE SSL FAILED") },
    { 65, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND FAIL REWIND") },
    { 66, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE INITFAILED") },
    { 67, QT_TRANSLATE_NOOP("NetworkErrorCode", "LOGIN DENIED") },
    { 68, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOTFOUND") },
    { 69, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP PERM") },
    { 70, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE DISK FULL") },
    { 71, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP ILLEGAL") },
    { 72, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP UNKNOWNID") },
    { 73, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE EXISTS") },
    { 74, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOSUCHUSER") },
    { 75, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV FAILED") },
    { 76, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV REQD") },
    { 77, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CACERT BADFILE") },
    { 78, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE NOT FOUND") },
    { 79, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSH ERROR") },
    { 80, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL SHUTDOWN FAILED") },
    { 81, QT_TRANSLATE_NOOP("NetworkErrorCode", "SOCKET NOT READY") },
    { 82, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CRL BADFILE") },
    { 83, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ISSUER ERROR") },
    { 84, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PRET FAILED") },
    { 85, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP CSEQ ERROR") },
    { 86, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP SESSION ERROR") },
    { 87, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP BAD FILE LIST") },
    { 88, QT_TRANSLATE_NOOP("NetworkErrorCode", "CHUNK FAILED") },
    { 89, QT_TRANSLATE_NOOP("NetworkErrorCode", "NO CONNECTION AVAILABLE") },
    { 90, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL PINNED PUBKEY NOT MATCH") },
    { 91, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL INVALIDCERTSTATUS") },
    { 92, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 STREAM ERROY") },
    { 93, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECURSIVE API CALL") },
    { 94, QT_TRANSLATE_NOOP("NetworkErrorCode", "AUTH ERROR") },
    { 95, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP3 PROBLEM") },
    { 96, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUIC CONNECT ERROR") },
    { 98, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPEN FILE ERROR") },
    { 3006, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTENEL ERROR") },
    { 3007, QT_TRANSLATE_NOOP("NetworkErrorCode", "DOWNLOAD ERROR") },
    { 3008, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARSE URL ERROR") },
    { 3009, QT_TRANSLATE_NOOP("NetworkErrorCode", "DISK FULL") },
    // The engine read the page and found nothing it can download there.
    { 3010, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOTHING TO PARSE") },
    { 3011, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT MEDIA") },
    // A list (a feed, a playlist file) none of whose entries leads to media.
    { 3012, QT_TRANSLATE_NOOP("NetworkErrorCode", "THE LIST HAS NO ENTRIES TO DOWNLOAD") },
    { 400, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INVALID REQUEST") },
    { 401, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNAUTHORIZED") },
    { 403, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP ACCESS FORBIDDEN") },
    { 404, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP FILE NOT FOUND") },
    { 405, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RESOURCE FORBIDDEN") },
    { 406, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNACCEPTABLE") },
    { 407, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PROXY AUTHENTICATION REQUIRED") },
    { 410, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP NEVER AVAILABLE") },
    { 412, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PREREQUISITE FAILURE") },
    { 414, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP REQUEST URI TOO LONG") },
    { 500, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INTERNAL SERVER ERROR") },
    { 501, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP SERVER DOES NOT SUPPORT THE REQUEST") },
    { 502, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP GATEWAY ERROR") },
    { 503, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP CANNOT GET SERVICE") },
};

} // namespace

// The object is made on the first call and never deleted, so the pointer stays valid even while
// other static objects are being destroyed at exit. Callers must not delete it.
NetworkErrorCode *NetworkErrorCode::instance()
{
    // C++ initialises a local static once even if several threads arrive together, so they all get
    // the same object.
    static NetworkErrorCode *const errorCode = new NetworkErrorCode;
    return errorCode;
}

// Code 404 is compared row by row until its own entry, giving the translation of "HTTP FILE NOT
// FOUND". Codes without a row, such as 0, 97 or 504, run through the whole table and end at the
// fallback. The number itself is not part of the text, so a caller that wants to show it must add
// it.
QString NetworkErrorCode::errorText(int code) const
{
    // A linear scan is enough for a little over a hundred rows, and it lets them be grouped by
    // origin instead of sorted by code. Going by reference avoids copying each row.
    for (const ErrorName &name : kErrorNames) {
        // There is no fallback by range: an HTTP status missing from the table does not borrow the
        // text of a neighbour such as 500. The string passed to tr() is a variable, which lupdate
        // cannot read, so a new row needs the marker in the table to become translatable.
        if (name.code == code)
            return tr(name.text);
    }
    // This literal stands directly inside tr(), so it is collected for translation here and needs
    // no table row. A caller cannot tell from the result alone why a code had no name.
    return tr("UNKNOWN");
}
