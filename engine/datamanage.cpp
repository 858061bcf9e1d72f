#include "datamanage.h"

#include "data/database.h"
#include "data/librarydata.h"
#include "data/playlist.h"

namespace {

const char kAllLibrarySql[]
    = "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
      "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
      "is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
      "WHERE (lib.state = 1 OR lib.state = 3) ORDER BY fileId DESC";

bool isRemovableKind(int medialocation)
{
    return medialocation == LibraryItem::KindMusic || medialocation == LibraryItem::KindVideo
        || medialocation == LibraryItem::KindSubtitle;
}

} // namespace

DataManage *DataManage::instance()
{
    static DataManage *const manager = new DataManage;
    return manager;
}

DataManage::DataManage()
{
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    auto *libraryData = new LibraryData;
    libraryData->moveToThread(&m_libraryDataThread);
    connect(&m_libraryDataThread, &QThread::finished, libraryData, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, libraryData, &LibraryData::doInit);
    connect(libraryData, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetAllLibrary, libraryData, &LibraryData::doLibraryGet);
    connect(libraryData, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    connect(this, &DataManage::sLibraryDataGetDownloaded, libraryData, &LibraryData::doDownloadedGet);
    m_libraryDataThread.start(QThread::InheritPriority);
    emit sLibraryDataInit();
}

void DataManage::requestAllLibrary()
{
    emit sLibraryDataGetAllLibrary(QLatin1String(kAllLibrarySql));
}

void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    emit sAllLibraryData(vec);
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list)
{
    for (const LibraryItemPtr &item : qAsConst(list)) {
        if (isRemovableKind(item->medialocation) && !item->fileExists())
            removeItem(item);
    }
}

void DataManage::removeItem(const LibraryItemPtr &item)
{
    Database::instance()->removeLibraryItem(item->fileId);
    Playlist::instance()->removeFile(item->fileId);
}
