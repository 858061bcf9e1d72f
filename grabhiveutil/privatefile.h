#pragma once

#include <string>

// A temporary file only its owner can read (mode 0600) holding a secret for a child process (cookies, proxy
// credentials); removed with the object.
class PrivateFile final
{
public:
    PrivateFile(const std::string &prefix, const std::string &text);
    ~PrivateFile();

    PrivateFile(const PrivateFile &) = delete;
    PrivateFile &operator=(const PrivateFile &) = delete;

    // "" when there was nothing to write or writing failed.
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};
