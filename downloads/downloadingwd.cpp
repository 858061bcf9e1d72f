#include "downloadingwd.h"

DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
{
}

void DownloadingWd::loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items)
{
    emit sDownloadingCountChanged(items.size());
}

void DownloadingWd::startPendingTasks()
{
    ++m_pendingStarts;
}

void DownloadingWd::onStartall()
{
    ++m_startAllRequests;
}

void DownloadingWd::onPauseAll()
{
    ++m_pauseAllRequests;
}
