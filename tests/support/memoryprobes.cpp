/*
 * Builds a PNG of a given size without holding its pixels, and measures how far the process's peak
 * resident memory rises during a step. The picture is the signature and three chunks, its rows
 * deflated one at a time. The measurement resets the kernel's peak mark, runs the step, waits for
 * it to settle and reads the mark again.
 */
#include "memoryprobes.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace {

// The length counts the data alone, while the CRC covers the type and the data.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    chunk += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
                          crc.data());
    return chunk + crc;
}

// The rows one by one through deflate, so the raw picture is never in memory.
QByteArray deflatedRows(int width, int height)
{
    // A filter byte of 0 (none), then three bytes a pixel: a width of 2 gives 7 bytes, with red at
    // 1 and 4.
    QByteArray row(1 + 3 * width, '\0');
    for (int x = 0; x < width; ++x)
        row[1 + 3 * x] = char(0xc0);
    z_stream stream {};
    deflateInit(&stream, 9);
    QByteArray out;
    QByteArray buffer(1 << 16, '\0');
    // One turn more than there are rows: the last has no input and finishes the stream.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = last ? nullptr : reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = last ? 0 : uInt(row.size());
        int result = Z_OK;
        // A full buffer may mean that more output is pending, so deflate runs again; the last turn
        // goes on until the stream's end.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return out;
}

} // namespace

QByteArray hugePng(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", deflatedRows(width, height))
        + pngChunk("IEND", QByteArray());
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 sets the kernel's VmHWM mark back to the present resident size.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmHWM: 5120 kB" gives 5120: the label's six characters are cut, and the number ends at
        // the space.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

std::optional<qint64> peakGrowthKiB(const std::function<void()> &step, const std::function<bool()> &settled,
                                    int boundMs)
{
    resetPeakMemory();
    const qint64 before = peakMemoryKiB();
    step();
    // Events run before `settled` is first asked, so a condition still true from before the step
    // has time to turn false.
    QTest::qWait(200);
    if (!QTest::qWaitFor(settled, boundMs))
        return std::nullopt;
    QTest::qWait(100);
    return std::max<qint64>(0, peakMemoryKiB() - before);
}
