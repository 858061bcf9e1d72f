/*
 * Hands the context and source text of each lookup to the stored rule; disambiguation and plural
 * count play no part in the answer.
 */
#include "markingtranslator.h"

#include <utility>

MarkingTranslator::MarkingTranslator(Rule rule)
    : m_rule(std::move(rule))
{
}

QString MarkingTranslator::contextMark(const QString &context, const QString &text)
{
    return context + QLatin1Char('|') + text;
}

QString MarkingTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    return m_rule(QString::fromLatin1(context), QString::fromUtf8(sourceText));
}
