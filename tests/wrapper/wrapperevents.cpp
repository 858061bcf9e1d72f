/*
 * Records the engine wrapper's signals as a list of name, arguments and thread id that tests can
 * query. The constructor wires a lambda to each signal, the lambdas all funnel into add, and of
 * and count read back what add stored. settleFakeEngine belongs between triggering work and
 * reading the record, because queued reports may not have arrived before it has run.
 */
#include "wrapperevents.h"

#include "engine/grabhiveutil.h"
#include "fakeengine.h"

#include <QCoreApplication>
#include <QThread>

WrapperEvents::WrapperEvents()
{
    // Passing this as the context ends each connection with the recorder. It also queues signals
    // emitted on another thread to the recorder's own thread, so m_events needs no lock.
    Grabhiveutil *w = Grabhiveutil::instance();
    connect(w, &Grabhiveutil::sDownloading, this,
            [this](int id, int bits, int idx, qlonglong total, qlonglong block, qlonglong done, int speed) {
                add("sDownloading", { id, bits, idx, total, block, done, speed });
            });
    connect(w, &Grabhiveutil::sDownloadBegin, this, [this](int id, int code, qlonglong total, bool live) {
        add("sDownloadBegin", { id, code, total, live });
    });
    connect(w, &Grabhiveutil::sDownloadDone, this, [this](int id, int idx) { add("sDownloadDone", { id, idx }); });
    connect(w, &Grabhiveutil::sDownloadOperateState, this, [this](int id, int code) {
        add("sDownloadOperateState", { id, code });
    });
    connect(w, &Grabhiveutil::sParseUtubedlUrl, this, [this](int id, int http, QString text, int page, int idx) {
        add("sParseUtubedlUrl", { id, http, text, page, idx });
    });
    connect(w, &Grabhiveutil::sRequestFromRemoteWwebServer, this, [this](int id, int http, QString text) {
        add("sRequestFromRemoteWwebServer", { id, http, text });
    });
    connect(w, &Grabhiveutil::sSearchResult, this, [this](int indx, int datetime, int type, int http, QString text) {
        add("sSearchResult", { indx, datetime, type, http, text });
    });
    connect(w, &Grabhiveutil::sConvertProgress, this, [this](int id, int type, int progress) {
        add("sConvertProgress", { id, type, progress });
    });
    connect(w, &Grabhiveutil::sAssociate, this, [this](int id, QString text) { add("sAssociate", { id, text }); });
    connect(w, &Grabhiveutil::sAssociateHistory, this, [this](int id, QString text) {
        add("sAssociateHistory", { id, text });
    });
    connect(w, &Grabhiveutil::sPerformRemoteUrl, this, [this](int id, int http, QString text) {
        add("sPerformRemoteUrl", { id, http, text });
    });
    connect(w, &Grabhiveutil::sConvertSubtitleToLyric, this, [this](int id, QString path) {
        add("sConvertSubtitleToLyric", { id, path });
    });
    connect(w, &Grabhiveutil::sConvertVideoToMp3, this, [this](int id, QString path) {
        add("sConvertVideoToMp3", { id, path });
    });
    connect(w, &Grabhiveutil::sSitesLoginUrlInfo, this, [this](QString json) { add("sSitesLoginUrlInfo", { json }); });
    connect(w, &Grabhiveutil::sReparseDownloadItem, this,
            [this](int fileId) { add("sReparseDownloadItem", { fileId }); });
    // A signal without arguments is stored with an empty list, so it still counts.
    connect(w, &Grabhiveutil::sReparseAllItems, this, [this] { add("sReparseAllItems", {}); });
    connect(w, &Grabhiveutil::sResetParseCallbackIdChange, this, [this](int newId, int oldId) {
        add("sResetParseCallbackIdChange", { newId, oldId });
    });
}

QList<WrapperEvents::Event> WrapperEvents::of(const QByteArray &name) const
{
    QList<Event> matching;
    for (const Event &event : m_events) {
        // The match is exact. A misspelled name gives an empty list, which looks the same as a
        // signal that never fired.
        if (event.name == name)
            matching.append(event);
    }
    return matching;
}

void WrapperEvents::add(const char *name, const QVariantList &args)
{
    // The thread id is taken here, inside the slot, so it names the receiving thread and not the
    // emitting one.
    m_events.append(Event { QByteArray(name), args, QThread::currentThreadId() });
}

void settleFakeEngine()
{
    // The wait has to come first: events posted during it would otherwise stay in the queue.
    // sendPostedEvents delivers to objects of the calling thread, so call this on the recorder's
    // thread.
    FakeEngine::waitIdle();
    QCoreApplication::sendPostedEvents();
}
