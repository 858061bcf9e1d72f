/*
 * Passes a new interface language to storage, the translator and the web pages, in that order;
 * without a bridge the last step is skipped.
 */
#include "languageswitch.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/storagepath.h"

void switchUiLanguage(const QString &code)
{
    const QString language = code.isEmpty() ? QStringLiteral("en") : code;
    StoragePath::instance()->uiLanguage(language);
    HiveTranslatorManage::instance()->setLanguage(language);
    if (CefBridge *bridge = CefBridge::instance())
        bridge->languageChange(language);
}
