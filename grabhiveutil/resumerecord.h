#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a later run needs to continue a part from its partial file: the validators the server gave and, per
// range, how far the data on disk reaches.
struct ResumeSegment
{
    int64_t start = 0;
    int64_t pos = 0;
    int64_t end = -1; // exclusive; -1 while the size is unknown
};

struct ResumePart
{
    std::string url;
    int64_t total = -1;
    bool rangesOk = false;
    std::string etag;
    std::string lastModified;
    std::vector<ResumeSegment> segments;
};

// The ".rec" file next to the target. It follows the data closely, so a save must cost no more than one small
// write: the file holds two equal slots, each a checksummed copy of the record with a sequence number, and saves
// overwrite them in turn. A save torn by a crash spoils one slot only and the other still holds the last good
// record; a record spoilt or edited by hand fails its checksum. Only a first save, or a record outgrowing its
// slots, writes the whole file (to a temporary name, renamed over the old one).
class ResumeRecord final
{
public:
    explicit ResumeRecord(std::string path);
    ~ResumeRecord();

    ResumeRecord(const ResumeRecord &) = delete;
    ResumeRecord &operator=(const ResumeRecord &) = delete;

    // On failure the file keeps the last good record.
    bool save(const std::vector<ResumePart> &parts);
    // Lets go of the file; the next save writes it anew.
    void close();

    // The newest intact record; records of the line format without slots, from earlier versions, load too.
    static bool load(const std::string &path, std::vector<ResumePart> *parts);
    // Removes the record and its temporary name.
    static void remove(const std::string &path);

private:
    bool rewrite(const std::string &slot);

    std::string m_path;
    int m_fd = -1;
    size_t m_slotSize = 0;
    uint64_t m_sequence = 0;
};
