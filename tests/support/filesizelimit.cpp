/*
 * Lowers the process's soft file size limit and puts the saved limits back on lift() or
 * destruction.
 */
#include "filesizelimit.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    // The hard limit stays as it was, so lift() can raise the soft one again without privilege.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    lift();
}

void FileSizeLimit::lift()
{
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
}

qint64 FileSizeLimit::largestFileIn(const QString &folder)
{
    qint64 largest = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        largest = std::max(largest, file.size());
    return largest;
}
