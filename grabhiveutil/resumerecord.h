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

// The ".rec" file next to the target: a small line format, written to a temporary name and renamed so a crash
// never leaves half a record.
class ResumeRecord final
{
public:
    static bool save(const std::string &path, const std::vector<ResumePart> &parts);
    static bool load(const std::string &path, std::vector<ResumePart> *parts);
    // Removes the record and its temporary name.
    static void remove(const std::string &path);
};
