#include "resumerecord.h"

#include "pathutil.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The line format of earlier versions: one record, no slots, no checksum (it was always replaced whole).
const char kLineMagic[] = "tunebrook-resume 1";
// Starts each slot: "tunebrook-resume 2 <payload length> <CRC-32 of the payload, hex>\n", then the payload.
const char kSlotMagic[] = "tunebrook-resume 2";
constexpr size_t kSlotUnit = 4096;
// A record holds a few lines per part and range; anything larger is not one of ours.
constexpr int64_t kMaxFileSize = 4 * 1024 * 1024;

std::string tempName(const std::string &path)
{
    return path + ".tmp";
}

uint32_t crc32(const std::string &data)
{
    uint32_t crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Header values cannot hold line breaks; drop them rather than corrupt the record.
std::string oneLine(const std::string &text)
{
    std::string line;
    for (const char c : text) {
        if (c != '\n' && c != '\r')
            line += c;
    }
    return line;
}

bool parseSegment(const std::string &rest, ResumeSegment *segment)
{
    std::istringstream fields(rest);
    return static_cast<bool>(fields >> segment->start >> segment->pos >> segment->end) && segment->start >= 0
        && segment->pos >= segment->start && (segment->end < 0 || segment->pos <= segment->end);
}

std::string payload(const std::vector<ResumePart> &parts, uint64_t sequence)
{
    std::ostringstream out;
    out << "sequence " << sequence << '\n';
    for (const ResumePart &part : parts) {
        out << "part " << part.total << ' ' << (part.rangesOk ? 1 : 0) << '\n';
        out << "url " << oneLine(part.url) << '\n';
        out << "etag " << oneLine(part.etag) << '\n';
        out << "modified " << oneLine(part.lastModified) << '\n';
        for (const ResumeSegment &segment : part.segments)
            out << "segment " << segment.start << ' ' << segment.pos << ' ' << segment.end << '\n';
    }
    return out.str();
}

std::string slotText(const std::string &body)
{
    char header[64];
    std::snprintf(header, sizeof header, "%s %zu %08x\n", kSlotMagic, body.size(), crc32(body));
    return header + body;
}

// The lines after the magic line; `sequence` stays 0 when they carry none.
bool parseLines(std::istream &lines, std::vector<ResumePart> *parts, uint64_t *sequence)
{
    parts->clear();
    *sequence = 0;
    std::string line;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (key == "sequence" && parts->empty()) {
            if (!(std::istringstream(rest) >> *sequence))
                return false;
            continue;
        }
        if (key == "part") {
            ResumePart part;
            int rangesOk = 0;
            std::istringstream fields(rest);
            if (!(fields >> part.total >> rangesOk))
                return false;
            part.rangesOk = rangesOk != 0;
            parts->push_back(part);
            continue;
        }
        if (parts->empty())
            return false;
        ResumePart &part = parts->back();
        ResumeSegment segment;
        if (key == "url")
            part.url = rest;
        else if (key == "etag")
            part.etag = rest;
        else if (key == "modified")
            part.lastModified = rest;
        else if (key == "segment" && parseSegment(rest, &segment))
            part.segments.push_back(segment);
        else
            return false;
    }
    return !parts->empty();
}

// One slot: its header, a payload of the stated length within the slot, and a matching checksum.
bool parseSlot(const std::string &slot, std::vector<ResumePart> *parts, uint64_t *sequence)
{
    const size_t lineEnd = slot.find('\n');
    if (lineEnd == std::string::npos)
        return false;
    std::istringstream header(slot.substr(0, lineEnd));
    std::string magic, version, checksum;
    size_t length = 0;
    if (!(header >> magic >> version >> length >> checksum) || magic + ' ' + version != kSlotMagic
        || length > slot.size() - lineEnd - 1)
        return false;
    const std::string body = slot.substr(lineEnd + 1, length);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08x", crc32(body));
    if (checksum != expected)
        return false;
    std::istringstream lines(body);
    return parseLines(lines, parts, sequence);
}

bool loadSlots(const std::string &text, std::vector<ResumePart> *parts)
{
    if (text.empty() || text.size() % 2 != 0)
        return false;
    const size_t slotSize = text.size() / 2;
    bool found = false;
    uint64_t newest = 0;
    for (size_t offset = 0; offset < text.size(); offset += slotSize) {
        std::vector<ResumePart> candidate;
        uint64_t sequence = 0;
        if (parseSlot(text.substr(offset, slotSize), &candidate, &sequence) && (!found || sequence > newest)) {
            *parts = std::move(candidate);
            newest = sequence;
            found = true;
        }
    }
    return found;
}

} // namespace

ResumeRecord::ResumeRecord(std::string path)
    : m_path(std::move(path))
{
}

ResumeRecord::~ResumeRecord()
{
    close();
}

bool ResumeRecord::save(const std::vector<ResumePart> &parts)
{
    const std::string slot = slotText(payload(parts, ++m_sequence));
    if (m_fd < 0 || slot.size() > m_slotSize)
        return rewrite(slot);
    // A save torn here spoils this slot only; the other keeps the previous record until this one is whole.
    const int64_t offset = static_cast<int64_t>(m_sequence % 2 * m_slotSize);
    if (PathUtil::writeAt(m_fd, slot.data(), slot.size(), offset) == slot.size())
        return true;
    --m_sequence; // the next save goes to the same slot, never over the good one
    return false;
}

// The whole file anew: the record in the slot of this sequence, the other slot empty, room to grow.
bool ResumeRecord::rewrite(const std::string &slot)
{
    close();
    m_slotSize = (2 * slot.size() + kSlotUnit - 1) / kSlotUnit * kSlotUnit;
    std::string file(2 * m_slotSize, '\0');
    std::copy(slot.begin(), slot.end(), file.begin() + static_cast<long>(m_sequence % 2 * m_slotSize));
    const std::string temp = tempName(m_path);
    // Whatever a crash left at the temporary name goes first: a link there is replaced, never written through.
    PathUtil::remove(temp);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool written = fd >= 0 && PathUtil::writeAt(fd, file.data(), file.size(), 0) == file.size();
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    // A full disk leaves the last good record in place and no empty temporary beside it.
    if (!written || std::rename(temp.c_str(), m_path.c_str()) != 0) {
        PathUtil::remove(temp);
        return false;
    }
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
    return true;
}

void ResumeRecord::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool ResumeRecord::load(const std::string &path, std::vector<ResumePart> *parts)
{
    const int64_t size = PathUtil::fileSize(path);
    if (size <= 0 || size > kMaxFileSize)
        return false;
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file.read(&text[0], size))
        return false;
    if (text.compare(0, sizeof kLineMagic, std::string(kLineMagic) + '\n') == 0) {
        std::istringstream lines(text.substr(sizeof kLineMagic));
        uint64_t sequence = 0;
        return parseLines(lines, parts, &sequence);
    }
    return loadSlots(text, parts);
}

void ResumeRecord::remove(const std::string &path)
{
    PathUtil::remove(path);
    PathUtil::remove(tempName(path));
}
