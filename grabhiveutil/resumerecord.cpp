#include "resumerecord.h"

#include "pathutil.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

const char kMagic[] = "tunebrook-resume 1";

std::string tempName(const std::string &path)
{
    return path + ".tmp";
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

} // namespace

bool ResumeRecord::save(const std::string &path, const std::vector<ResumePart> &parts)
{
    std::ostringstream out;
    out << kMagic << '\n';
    for (const ResumePart &part : parts) {
        out << "part " << part.total << ' ' << (part.rangesOk ? 1 : 0) << '\n';
        out << "url " << oneLine(part.url) << '\n';
        out << "etag " << oneLine(part.etag) << '\n';
        out << "modified " << oneLine(part.lastModified) << '\n';
        for (const ResumeSegment &segment : part.segments)
            out << "segment " << segment.start << ' ' << segment.pos << ' ' << segment.end << '\n';
    }
    const std::string temp = tempName(path);
    bool written;
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << out.str();
        file.close();
        written = !file.fail();
    }
    // A full disk leaves the last good record in place and no empty temporary beside it.
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        PathUtil::remove(temp);
        return false;
    }
    return true;
}

bool ResumeRecord::load(const std::string &path, std::vector<ResumePart> *parts)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (!std::getline(file, line) || line != kMagic)
        return false;
    parts->clear();
    while (std::getline(file, line)) {
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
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

void ResumeRecord::remove(const std::string &path)
{
    PathUtil::remove(path);
    PathUtil::remove(tempName(path));
}
