/*
 * Holds the run-time side of a library entry: its transfer state, the sizes and percentages worked
 * out from it, and the texts that describe them. Setters reach the state through transfer(), which
 * allocates it on the first change, while getters fall back on shared defaults and allocate
 * nothing. Progress is either a percentage set from outside or one computed from the byte counts.
 */
#include "libraryitem.h"

#include "app/fileutils.h"
#include "app/jsontext.h"
#include "app/texthelpers.h"
#include "data/database.h"
#include "data/networkerrorcode.h"
#include "data/proxyfailure.h"

#include <QDateTime>

#include <array>

namespace {

// Separate bits, so that the state can be tested with a mask, as isPaused() and sizeText() do.
constexpr int kProgressPaused = 0x2;
constexpr int kProgressQueued = 0x8;
constexpr int kProgressConverting = 0x10;
constexpr int kProgressMerging = 0x20;

// Formatting the local time costs microseconds; readers make 100k items at once, so reuse the minute's text.
QString currentMinuteText()
{
    // One cache per thread, so no lock is needed. The start value of -1 matches no real minute,
    // which makes the first call format the text.
    thread_local qint64 cachedMinute = -1;
    thread_local QString cachedText;
    const qint64 minute = QDateTime::currentMSecsSinceEpoch() / 60000;
    if (minute != cachedMinute) {
        cachedMinute = minute;
        cachedText = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    }
    return cachedText;
}

} // namespace

// Defined here, with only a forward declaration in the header, so code that deletes a Transfer has
// to stay in this file. 64 slots of 4 + 8 + 8 bytes make 1280 bytes.
struct LibraryItem::ThreadProgress
{
    std::array<int, kThreadSlots> used {};
    std::array<qint64, kThreadSlots> blockSize {};
    std::array<qint64, kThreadSlots> downloaded {};
};

LibraryItem::LibraryItem()
    : createtm(currentMinuteText())
{
}

LibraryItem::~LibraryItem()
{
    // The item owns the raw pointer; it is null for an item whose transfer state was never
    // changed, and delete then does nothing.
    delete m_transfer.load();
}

// Made on first use: an item read while statics are still being made gets the defaults all the same.
const LibraryItem::Transfer &LibraryItem::noTransfer()
{
    static const Transfer none;
    return none;
}

LibraryItem::Transfer &LibraryItem::transfer()
{
    Transfer *state = m_transfer.load(std::memory_order_acquire);
    if (state)
        return *state;
    auto made = std::make_unique<Transfer>();
    // When two threads get here together, one exchange succeeds. The other fails, loads the
    // winner's pointer into state and returns that, and its own copy is freed by made. Only this
    // creation is atomic; the fields of Transfer are plain members.
    if (!m_transfer.compare_exchange_strong(state, made.get(), std::memory_order_acq_rel))
        return *state;
    return *made.release();
}

void LibraryItem::markSeen()
{
    Database::instance()->setLibraryState(fileId, FileOpened);
    state = FileOpened;
}

void LibraryItem::setPausedOrQueued(bool paused)
{
    // Replaces the whole state, so a converting or merging bit is dropped as well.
    transfer().progressState = paused ? kProgressPaused : kProgressQueued;
}

bool LibraryItem::isPaused() const
{
    return (progressState() & kProgressPaused) != 0;
}

QString LibraryItem::sizeText() const
{
    // Tested before isDownloading(), because an item being converted or merged can still have its
    // downloading bit and would otherwise show two sizes.
    if (progressState() & (kProgressConverting | kProgressMerging))
        return formatFileSize(m_fileSize, false);
    if (isDownloading())
        return formatFileSize(downloadedSize(), false) + QLatin1Char('/') + formatFileSize(m_fileSize, speed() > 0);
    return formatFileSize(m_fileSize, false);
}

QString LibraryItem::speedText() const
{
    return formatFileSize(speed(), false) + QStringLiteral("/s");
}

QString LibraryItem::statusText() const
{
    if (isSuccess())
        return speedText();
    return tr("Error") + QStringLiteral(": %1").arg(m_httpCode);
}

QString LibraryItem::resultText() const
{
    if (isSuccess())
        return QStringLiteral("success");
    // A proxy failure has its own text and goes first. Otherwise the message shows the full code,
    // but takes its words from the inner one.
    const QString proxy = ProxyFailure::instance()->text(m_httpCode);
    if (!proxy.isEmpty())
        return proxy;
    // A proxy's failure told after its proxy was removed is named by the failure within it.
    return tr("Error Code(%1): %2")
        .arg(m_httpCode)
        .arg(NetworkErrorCode::instance()->errorText(ProxyFailure::inner(m_httpCode)));
}

int LibraryItem::progress() const
{
    const Transfer &state = transferState();
    // A percentage set with setProgress() wins; the initial -1 means none was set, so it is
    // computed from the bytes.
    if (state.progress >= 0)
        return state.progress;
    if (state.downloadedSize == 0 || m_totalSize == 0)
        return 0;
    // The total stands in while no file size is known, as after raiseTotalSize() alone. The result
    // is cut, not rounded: 199 of 200 bytes give 99.
    const qint64 divisor = m_fileSize > 0 ? m_fileSize : m_totalSize;
    return static_cast<int>(100.0 * static_cast<double>(state.downloadedSize) / static_cast<double>(divisor));
}

void LibraryItem::setFileSize(qint64 size)
{
    // A non-live HLS video keeps the size it knows while its transfer is still below it.
    if (isHls() && !isHttpLive() && isVideo() && m_fileSize != 0 && downloadedSize() < m_fileSize)
        return;
    m_fileSize = size;
    m_totalSize = size;
}

void LibraryItem::raiseTotalSize(qint64 size)
{
    if (size > m_totalSize)
        m_totalSize = size;
}

// Counts the music, video and subtitle bits of threadBits, not of medialocation: bits 3 (music and
// video) give 2. An image bit is not counted.
int LibraryItem::kindCount() const
{
    int count = 0;
    for (int bit : { KindMusic, KindVideo, KindSubtitle })
        count += (threadBits() & bit) ? 1 : 0;
    return count;
}

void LibraryItem::setThreadProgress(int index, qint64 blockSize, qint64 downloaded)
{
    if (index < 0 || index >= kThreadSlots)
        return;
    std::unique_ptr<ThreadProgress> &threads = transfer().threads;
    if (!threads)
        threads = std::make_unique<ThreadProgress>();
    threads->used[index] = 1;
    threads->blockSize[index] = blockSize;
    threads->downloaded[index] = downloaded;
}

void LibraryItem::clearThreadProgress()
{
    // Reads the pointer directly, as transfer() would allocate a state just to clear it.
    if (Transfer *state = m_transfer.load(std::memory_order_acquire))
        state->threads.reset();
}

int LibraryItem::threadProgress(int index) const
{
    const Transfer &state = transferState();
    const ThreadProgress *threads = state.threads.get();
    // A slot reads as 0 until it has been set, and also while the item has no callback id, even if
    // counters are stored.
    if (state.callbackId < 0 || index < 0 || index >= kThreadSlots || !threads || threads->used[index] != 1)
        return 0;
    const qint64 blockSize = threads->blockSize[index];
    if (blockSize == 0)
        return 0;
    return static_cast<int>(100.0 * static_cast<double>(threads->downloaded[index]) / static_cast<double>(blockSize));
}

bool LibraryItem::fileExists() const
{
    // The leading :: is needed, since the plain name would find this member, which takes no
    // argument.
    return ::fileExists(filePath);
}

QString LibraryItem::artist() const
{
    // Parses meta anew on every call. A tag that is missing or is not a string gives an empty
    // text.
    return jsonObjectFromString(meta).value(QStringLiteral("artist")).toString().trimmed();
}
