// Linked into the ThreadSanitizer build's programs: Debian's Qt is not built with TSan, so its mutexes, wait
// conditions, semaphores and read-write locks are invisible to it and every access they guard looks like a race.
// Each entry point our code calls is wrapped here: the real Qt function runs, and TSan is told of the acquire or
// release on the lock's address. Queued calls and posted events are handed over inside Qt too: every post, queued
// invoke and signal emission releases one address that every delivered event acquires (coarser than Qt's real
// hand-over, so it can hide a race between unrelated events, never invent one).
#include <QDeadlineTimer>
#include <QObject>
#include <QtGlobal>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

template<typename Fn>
Fn real(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void acquired(void *lock) { __tsan_acquire(lock); }
void releasing(void *lock) { __tsan_release(lock); }

char g_eventHandOver;

bool onEventDelivered(void **)
{
    acquired(&g_eventHandOver);
    return false;
}

const bool g_deliveriesWatched = QInternal::registerCallback(QInternal::EventNotifyCallback, onEventDelivered);

// A queued or blocking invoke's function, wrapped: it acquires what the caller released, and its end is released
// for the blocking caller, which waits for it inside Qt.
char g_callDone;

class HandOverCall : public QtPrivate::QSlotObjectBase
{
public:
    explicit HandOverCall(QtPrivate::QSlotObjectBase *inner)
        : QSlotObjectBase(&impl)
        , m_inner(inner)
    {
    }

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **args, bool *ret)
    {
        acquired(&g_eventHandOver);
        auto *call = static_cast<HandOverCall *>(self);
        switch (which) {
        case Destroy:
            call->m_inner->destroyIfLastRef();
            delete call;
            break;
        case Call:
            call->m_inner->call(receiver, args);
            releasing(&g_callDone);
            break;
        default:
            *ret = call->m_inner->compare(args);
            break;
        }
    }

    QtPrivate::QSlotObjectBase *m_inner;
};

} // namespace

extern "C" {

#define TB_LOCK(symbol)                                                                                                \
    void symbol(void *self)                                                                                            \
    {                                                                                                                  \
        static const auto fn = real<void (*)(void *)>(#symbol);                                                        \
        fn(self);                                                                                                      \
        acquired(self);                                                                                                \
    }
#define TB_TRY_LOCK(symbol)                                                                                            \
    bool symbol(void *self, int a)                                                                                     \
    {                                                                                                                  \
        static const auto fn = real<bool (*)(void *, int)>(#symbol);                                                   \
        const bool got = fn(self, a);                                                                                  \
        if (got)                                                                                                       \
            acquired(self);                                                                                            \
        return got;                                                                                                    \
    }
#define TB_UNLOCK(symbol)                                                                                              \
    void symbol(void *self)                                                                                            \
    {                                                                                                                  \
        static const auto fn = real<void (*)(void *)>(#symbol);                                                        \
        releasing(self);                                                                                               \
        fn(self);                                                                                                      \
    }

// QMutex, and QBasicMutex's slow paths behind its inline fast ones.
TB_LOCK(_ZN6QMutex4lockEv)
TB_TRY_LOCK(_ZN6QMutex7tryLockEi)
TB_UNLOCK(_ZN6QMutex6unlockEv)
TB_LOCK(_ZN11QBasicMutex12lockInternalEv)
TB_TRY_LOCK(_ZN11QBasicMutex12lockInternalEi)
TB_UNLOCK(_ZN11QBasicMutex14unlockInternalEv)

// QReadWriteLock: readers and writers alike, on the lock's address.
TB_LOCK(_ZN14QReadWriteLock11lockForReadEv)
TB_LOCK(_ZN14QReadWriteLock12lockForWriteEv)
TB_TRY_LOCK(_ZN14QReadWriteLock14tryLockForReadEi)
TB_TRY_LOCK(_ZN14QReadWriteLock15tryLockForWriteEi)
TB_UNLOCK(_ZN14QReadWriteLock6unlockEv)

// QSemaphore: a release hands over to the acquire that takes it.
void _ZN10QSemaphore7acquireEi(void *self, int n)
{
    static const auto fn = real<void (*)(void *, int)>("_ZN10QSemaphore7acquireEi");
    fn(self, n);
    acquired(self);
}
TB_TRY_LOCK(_ZN10QSemaphore10tryAcquireEi)
bool _ZN10QSemaphore10tryAcquireEii(void *self, int n, int timeout)
{
    static const auto fn = real<bool (*)(void *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool got = fn(self, n, timeout);
    if (got)
        acquired(self);
    return got;
}
void _ZN10QSemaphore7releaseEi(void *self, int n)
{
    static const auto fn = real<void (*)(void *, int)>("_ZN10QSemaphore7releaseEi");
    releasing(self);
    fn(self, n);
}

// QWaitCondition::wait gives the lock up and takes it again inside Qt; the limit is a deadline or milliseconds.
#define TB_WAIT(symbol, Limit)                                                                                         \
    bool symbol(void *self, void *lock, Limit limit)                                                                   \
    {                                                                                                                  \
        static const auto fn = real<bool (*)(void *, void *, Limit)>(#symbol);                                         \
        releasing(lock);                                                                                               \
        const bool woken = fn(self, lock, limit);                                                                      \
        acquired(lock);                                                                                                \
        return woken;                                                                                                  \
    }

TB_WAIT(_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer, QDeadlineTimer)
TB_WAIT(_ZN14QWaitCondition4waitEP6QMutexm, unsigned long)
TB_WAIT(_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer, QDeadlineTimer)
TB_WAIT(_ZN14QWaitCondition4waitEP14QReadWriteLockm, unsigned long)

// Posts, queued invokes and signal emissions (a queued connection posts inside Qt).
void _ZN16QCoreApplication9postEventEP7QObjectP6QEventi(void *receiver, void *event, int priority)
{
    static const auto fn = real<void (*)(void *, void *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    releasing(&g_eventHandOver);
    fn(receiver, event, priority);
}
bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    void *object, void *slot, int type, void *ret)
{
    static const auto fn = real<bool (*)(void *, void *, int, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    auto *call = new HandOverCall(static_cast<QtPrivate::QSlotObjectBase *>(slot));
    releasing(&g_eventHandOver);
    const bool invoked = fn(object, call, type, ret);
    acquired(&g_callDone);
    return invoked;
}
void _ZN11QMetaObject8activateEP7QObjectPKS_iPPv(void *sender, const void *meta, int index, void **argv)
{
    static const auto fn = real<void (*)(void *, const void *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    releasing(&g_eventHandOver);
    fn(sender, meta, index, argv);
}
void _ZN11QMetaObject8activateEP7QObjectiiPPv(void *sender, int offset, int index, void **argv)
{
    static const auto fn = real<void (*)(void *, int, int, void **)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    releasing(&g_eventHandOver);
    fn(sender, offset, index, argv);
}
}
