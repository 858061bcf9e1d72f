#pragma once

#include "data/libraryitem.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QVector>

// The download and library hub, as far as loading the library goes: it owns the library-data thread, in which
// the bulk reader lives, and relays what the reader loads to the pages.
class DataManage final : public QObject
{
    Q_OBJECT

public:
    static DataManage *instance();

    // Asks the reader for every present row, newest first; the answer comes as sAllLibraryData.
    void requestAllLibrary();

signals:
    void sLibraryDataInit();
    void sLibraryDataGetAllLibrary(QString sql);
    void sLibraryDataGetDownloaded(QString sql);
    void sAllLibraryData(QVector<LibraryItemPtr> vec);

public slots:
    void onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec);
    // Takes out of the library the finished music, video and subtitle items whose file is gone.
    void onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list);

private:
    DataManage();

    void removeItem(const LibraryItemPtr &item);

    QThread m_libraryDataThread;
};
