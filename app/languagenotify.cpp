/*
 * Keeps an observer in the manager's list for as long as it lives.
 */
#include "languagenotify.h"

#include "hivetranslatormanage.h"

LanguageNotify::LanguageNotify()
{
    HiveTranslatorManage::instance()->addObserver(this);
}

LanguageNotify::~LanguageNotify()
{
    HiveTranslatorManage::instance()->removeObserver(this);
}
