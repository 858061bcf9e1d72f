#include "textfile.h"

#include "pathutil.h"

#include <cstdio>

#include <fstream>
#include <iterator>

namespace {

constexpr std::streamoff kMaxBytes = 64 * 1024 * 1024;

} // namespace

bool TextFile::read(const std::string &path, std::string *text)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kMaxBytes)
        return false;
    file.seekg(0);
    text->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool TextFile::write(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return !file.fail();
}

bool TextFile::writeWhole(const std::string &path, const std::string &text)
{
    const std::string passing = path + ".part";
    if (!PathUtil::makeParentDirs(path) || !write(passing, text) || std::rename(passing.c_str(), path.c_str()) != 0) {
        PathUtil::remove(passing);
        return false;
    }
    return true;
}
