#pragma once

#include <QString>
#include <QTranslator>

#include <functional>

// Answers every text looked up through tr() by a rule, so a test sees which texts went through it, and where.
// The standard rule marks a text with its context: "Context|text".
class MarkingTranslator final : public QTranslator
{
public:
    // The text in the other language; an empty answer leaves the text as it is.
    using Rule = std::function<QString(const QString &context, const QString &text)>;

    explicit MarkingTranslator(Rule rule = &contextMark);

    static QString contextMark(const QString &context, const QString &text);

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;
    bool isEmpty() const override { return false; }

private:
    Rule m_rule;
};
