#include "shellfixture.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/storagepath.h"

bool ShellFixture::start()
{
    if (!m_harness.start())
        return false;
    CefBridge::createInstance();
    HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    return true;
}

QString ShellFixture::languageFile()
{
    return StoragePath::storageFolder() + QStringLiteral(".lan");
}
