#pragma once

#include <string>

class CancelToken;
struct FileTags;

// The front cover the program asked a file to carry: the picture its link serves, fetched once per link into the
// program's cache. Only a JPEG or a PNG goes in here, byte for byte, of no more pixels than the program decodes; any
// other picture is left to the program, which makes it a PNG.
class CoverPicture final
{
public:
    // The picture file to embed; "" for none (no link, no answer in time, no JPEG or PNG), and the file goes without.
    static std::string obtain(const FileTags &tags, const CancelToken &token);
    // Copies the embedded picture where the program looks for it, or removes what lies there when none went in
    // ("" for `picture`); false when it could not.
    static bool handOver(const std::string &picture, const FileTags &tags);
    // Told by the first bytes alone.
    static bool isJpegOrPng(const std::string &bytes);
};
