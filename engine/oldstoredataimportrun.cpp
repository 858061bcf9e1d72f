/*
 * Runs DataManage's old store import on whichever thread calls run().
 */
#include "oldstoredataimportrun.h"

#include "engine/datamanage.h"

OldStoreDataImportRun::OldStoreDataImportRun(QObject *parent)
    : QObject(parent)
{
}

void OldStoreDataImportRun::run()
{
    DataManage::instance()->importOldStore();
}
