#include "downloadedmainwd.h"

DownloadedMainWd::DownloadedMainWd(QWidget *parent)
    : QWidget(parent)
{
}

void DownloadedMainWd::onAllLibraryData(const QVector<LibraryItemPtr> &items)
{
    m_items = items;
}
