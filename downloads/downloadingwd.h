#pragma once

#include "data/libraryitem.h"

#include <QVector>
#include <QWidget>

// The download queue page: one row per unfinished download. Until its rows exist it counts the requests it got.
class DownloadingWd : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadingWd(QWidget *parent = nullptr);

    // The unfinished items of the library at start-up, each stopped.
    void loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items);
    // Starts every row whose item waits without an engine task (a site sign-in became available).
    void startPendingTasks();

    int pendingStarts() const { return m_pendingStarts; }
    int startAllRequests() const { return m_startAllRequests; }
    int pauseAllRequests() const { return m_pauseAllRequests; }

public slots:
    void onStartall();
    void onPauseAll();

signals:
    void sDownloadingCountChanged(int count);

private:
    int m_pendingStarts = 0;
    int m_startAllRequests = 0;
    int m_pauseAllRequests = 0;
};
