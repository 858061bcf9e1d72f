/*
 * Keeps one translator, reloads it for each language and tells the observers in the order they
 * joined.
 */
#include "hivetranslatormanage.h"

#include "languagefonts.h"
#include "languagenotify.h"

#include <QCoreApplication>
#include <QTranslator>

HiveTranslatorManage *HiveTranslatorManage::instance()
{
    // Never deleted, so observers destroyed late during exit can still sign off.
    static HiveTranslatorManage *const manager = new HiveTranslatorManage;
    return manager;
}

void HiveTranslatorManage::setLanguage(const QString &code)
{
    if (!m_translator) {
        m_translator = new QTranslator(this);
        m_translatorInstalled = false;
    }
    const QString loaded = code.isEmpty() ? QStringLiteral("en") : code;
    if (!m_translator->load(QStringLiteral(":/ts/%1.qm").arg(loaded)))
        return;
    if (!m_translatorInstalled)
        m_translatorInstalled = QCoreApplication::installTranslator(m_translator);
    // Code and fonts are set before the observers run, so they already see the new language.
    m_language = code;
    applyLanguageFonts(loaded);
    notifyObservers();
}

QString HiveTranslatorManage::nextLanguage()
{
    // An unknown or empty current code has index -1 and leads to entry 0, "en"; the last, 12,
    // gives 13 % 13 = 0 as well.
    const QString code = m_languages.at((m_languages.indexOf(m_language) + 1) % m_languages.size());
    setLanguage(code);
    return code;
}

QString HiveTranslatorManage::previousLanguage()
{
    const int index = m_languages.indexOf(m_language);
    const QString code = index <= 0 ? m_languages.last() : m_languages.at(index - 1);
    setLanguage(code);
    return code;
}

void HiveTranslatorManage::removeTranslator()
{
    // The translator's destructor uninstalls it; the null pointer makes setLanguage build and
    // install a new one.
    delete m_translator;
    m_translator = nullptr;
}

void HiveTranslatorManage::notifyObservers()
{
    // By index: an observer destroyed while the list is walked shortens it instead of invalidating an iterator.
    for (int i = 0; i < m_observers.size(); ++i)
        m_observers.at(i)->onLanguageChanged();
}

void HiveTranslatorManage::addObserver(LanguageNotify *observer)
{
    m_observers.append(observer);
}

void HiveTranslatorManage::removeObserver(LanguageNotify *observer)
{
    m_observers.removeOne(observer);
}
