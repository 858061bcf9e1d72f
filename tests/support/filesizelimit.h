#pragma once

#include <QString>
#include <QtGlobal>

#include <sys/resource.h>

// A full disk for this process and its children: no file may grow past the limit while it lives. Writes past it
// fail with EFBIG instead of ending the process (SIGXFSZ is ignored from then on, also in children).
class FileSizeLimit final
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    void lift();

    static qint64 largestFileIn(const QString &folder);

private:
    rlimit m_saved {};
};
