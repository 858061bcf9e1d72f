/*
 * Turns three key presses into a language change made in two places: first in the translator
 * manager, then in the web pages, which are told the resulting language code.
 */
#include "debuglanguagekeys.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"

#include <QKeyEvent>

namespace {

void tellWebPages(const QString &code)
{
    // Without a bridge the switch reaches the manager alone.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->languageChange(code);
}

} // namespace

bool handleDebugLanguageKey(const QKeyEvent &event)
{
    HiveTranslatorManage *manager = HiveTranslatorManage::instance();
    if (event.key() == Qt::Key_F9) {
        tellWebPages(manager->previousLanguage());
        return true;
    }
    if (event.key() == Qt::Key_F10) {
        tellWebPages(manager->nextLanguage());
        return true;
    }
    // Only the Ctrl flag is tested, so other modifiers may be held too.
    if (event.key() == Qt::Key_1 && event.modifiers().testFlag(Qt::ControlModifier)) {
        const QString english = QStringLiteral("en");
        manager->setLanguage(english);
        tellWebPages(english);
        return true;
    }
    return false;
}
