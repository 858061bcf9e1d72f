#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// One language of the audio-track and subtitle choices: English name, stored code, QLocale::Language number
// ("0": never matched to a locale).
struct LanguageRow
{
    const char *displayName;
    const char *code;
    const char *number;
};

// The 185 languages of a language list, in list order: a list index is a row index. Constant from start-up.
class LanguageTable final
{
public:
    static constexpr int rowCount = 185;
    using Rows = std::array<LanguageRow, rowCount>;

    constexpr explicit LanguageTable(const Rows &rows)
        : m_rows(rows)
    {
    }

    // The names in the interface language, for the lists the user picks from.
    QStringList displayNames() const;
    // Empty outside 0 to 184.
    QString codeOfRow(int row) const;
    // The first row with exactly this code, or -1.
    int rowOfCode(const QString &code) const;
    // The English display name of the first row with exactly this code, or an empty text.
    QString displayNameOfCode(const QString &code) const;
    // The code of the first numbered row of the locale's language, or "en".
    QString codeForLocale(const QLocale &locale) const;

private:
    Rows m_rows;
};

extern const LanguageTable audioLanguageTable;    // row 0 "Original Audio", row 150 "Spanish"
extern const LanguageTable subtitleLanguageTable; // row 0 "None" ("none"), row 150 "Spanish, Castilian"

// The subtitle language of the system locale, "en" when the table has none for it.
QString systemSubtitleLanguage();

// What a subtitle choice shows: the site's name for the track, or the language's name where the site gave only its
// code ("en" becomes "English"); an unknown code stays as it is.
QString subtitleDisplayName(const QString &name, const QString &code);
