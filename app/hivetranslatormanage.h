#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class LanguageNotify;
class QTranslator;

// Switches the interface language while the program runs: loads ":/ts/<code>.qm" from the resource bundle,
// installs it and has every registered widget set its texts again. GUI thread only; it saves nothing.
class HiveTranslatorManage final : public QObject
{
    Q_OBJECT

public:
    static HiveTranslatorManage *instance();

    // An empty code loads English but is kept as the current code; a code without a translation changes nothing.
    void setLanguage(const QString &code);
    QString language() const { return m_language; }
    QStringList languages() const { return m_languages; }
    // Neighbours in the language list, wrapping around; they return the code they asked for.
    QString nextLanguage();
    QString previousLanguage();
    void removeTranslator();
    void notifyObservers();

    void addObserver(LanguageNotify *observer);
    void removeObserver(LanguageNotify *observer);

private:
    HiveTranslatorManage() = default;

    QTranslator *m_translator = nullptr;
    bool m_translatorInstalled = false;
    QVector<LanguageNotify *> m_observers;
    QString m_language;
    const QStringList m_languages { QStringLiteral("en"),   QStringLiteral("it"), QStringLiteral("de"),
                                    QStringLiteral("fr"),   QStringLiteral("pt"), QStringLiteral("pl"),
                                    QStringLiteral("sv"),   QStringLiteral("es"), QStringLiteral("nl"),
                                    QStringLiteral("ja"),   QStringLiteral("ko"), QStringLiteral("zh-cn"),
                                    QStringLiteral("zh-tw") };
};
