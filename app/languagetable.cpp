/*
 * Holds two fixed language tables, one for audio and one for subtitles, and looks things up in
 * them. The audio table is the subtitle list with two rows exchanged, so a row index means the
 * same language in both, apart from row 0. A choice made in a list of display names travels as a
 * row index, becomes a code through codeOfRow and finds its way back through rowOfCode. The
 * numbers in the rows serve a separate path, from a Qt locale to a code. Nothing here changes
 * after compilation, so the tables can be read from any thread.
 */
#include "languagetable.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Each row holds the English display name, the code and a number as text. The number is compared
// with QLocale::language(), so it has to agree with the language enum of the Qt the program is
// built with; "0" marks a row that no locale selects, as for Akan. The order is part of the
// contract: row 0 is the "no language" entry, English follows, and audioRows replaces rows by
// index. The list runs from index 0 to 184. QT_TRANSLATE_NOOP leaves the literal as it is and only
// marks it for the translation tools, so the actual translation happens later, in displayNames.
constexpr LanguageTable::Rows kSubtitleRows = {
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "None"), "none", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "English"), "en", "31" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Abkhazian"), "ab", "2" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Afar"), "aa", "4" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Afrikaans"), "af", "5" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Akan"), "ak", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Albanian"), "sq", "6" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Amharic"), "am", "7" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Arabic"), "ar", "8" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Aragonese"), "an", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Armenian"), "hy", "9" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Assamese"), "as", "10" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Avaric"), "av", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Avestan"), "ae", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Aymara"), "ay", "11" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Azerbaijani"), "az", "12" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bambara"), "bm", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bashkir"), "ba", "13" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Basque"), "eu", "14" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Belarusian"), "be", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bengali"), "bn", "15" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bihari languages"), "bh", "17" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bislama"), "bi", "18" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bosnian"), "bs", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Breton"), "br", "19" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Bulgarian"), "bg", "20" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Burmese"), "my", "21" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Catalan, Valencian"), "ca", "24" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Chamorro"), "ch", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Chechen"), "ce", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Chichewa, Chewa, Nyanja"), "ny", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Chinese"), "zh", "25" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Chuvash"), "cv", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Cornish"), "kw", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Corsican"), "co", "26" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Cree"), "cr", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Croatian"), "hr", "27" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Czech"), "cs", "28" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Danish"), "da", "29" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Divehi, Dhivehi, Maldivian"), "dv", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Dutch, Flemish"), "nl", "30" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Dzongkha"), "dz", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Esperanto"), "eo", "32" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Estonian"), "et", "33" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ewe"), "ee", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Faroese"), "fo", "34" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Fijian"), "fj", "35" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Finnish"), "fi", "36" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "French"), "fr", "37" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Western Frisian"), "fy", "38" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Fulah"), "ff", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Gaelic, Scottish Gaelic"), "gd", "39" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Galician"), "gl", "40" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Georgian"), "ka", "41" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "German"), "de", "42" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Greek, Modern"), "el", "43" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Guarani"), "gn", "45" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Gujarati"), "gu", "46" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Haitian, Haitian Creole"), "ht", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Hausa"), "ha", "47" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Hebrew"), "he", "48" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Herero"), "hz", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Hindi"), "hi", "49" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Hiri Motu"), "ho", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Hungarian"), "hu", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Indonesian"), "id", "52" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Interlingua"), "ia", "53" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Interlingue, Occidental"), "ie", "54" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Irish"), "ga", "57" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Igbo"), "ig", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Inupiaq"), "ik", "56" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ido"), "io", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Icelandic"), "is", "51" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Italian"), "it", "58" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Inuktitut"), "iu", "55" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Japanese"), "ja", "59" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Javanese"), "jv", "60" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kalaallisut, Greenlandic"), "kl", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kannada"), "kn", "61" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kanuri"), "kr", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kashmiri"), "ks", "62" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kazakh"), "kk", "63" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Central Khmer"), "km", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kikuyu, Gikuyu"), "ki", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kinyarwanda"), "rw", "64" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kirghiz, Kyrgyz"), "ky", "65" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Komi"), "kv", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kongo"), "kg", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Korean"), "ko", "66" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kurdish"), "ku", "67" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Kuanyama, Kwanyama"), "kj", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Latin"), "la", "70" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Luxembourgish, Letzeburgesch"), "lb", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ganda"), "lg", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Limburgan, Limburger, Limburgish"), "li", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Lingala"), "ln", "72" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Lao"), "lo", "69" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Lithuanian"), "lt", "73" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Luba-Katanga"), "lu", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Latvian"), "lv", "71" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Manx"), "gv", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Macedonian"), "mk", "74" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Malagasy"), "mg", "75" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Malay"), "ms", "76" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Malayalam"), "ml", "77" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Maltese"), "mt", "78" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Maori"), "mi", "79" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Marathi"), "mr", "80" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Marshallese"), "mh", "81" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Mongolian"), "mn", "82" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Nauru"), "na", "83" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Navajo, Navaho"), "nv", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "North Ndebele"), "nd", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Nepali"), "ne", "84" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ndonga"), "ng", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Norwegian Bokmal"), "nb", "85" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Norwegian Nynorsk"), "nn", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Norwegian"), "no", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sichuan Yi, Nuosu"), "ii", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "South Ndebele"), "nr", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Occitan"), "oc", "86" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ojibwa"), "oj", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Old Church Slavonic"), "cu", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Oromo"), "om", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Oriya"), "or", "87" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ossetian, Ossetic"), "os", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Punjabi, Panjabi"), "pa", "92" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Pali"), "pi", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Persian"), "fa", "89" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Polish"), "pl", "90" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Pashto, Pushto"), "ps", "88" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Portuguese"), "pt", "91" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Quechua"), "qu", "93" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Romansh"), "rm", "94" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Rundi"), "rn", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Romanian, Moldavian, Moldovan"), "ro", "95" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Russian"), "ru", "96" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sanskrit"), "sa", "99" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sardinian"), "sc", "115" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sindhi"), "sd", "105" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Northern Sami"), "se", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Samoan"), "sm", "97" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sango"), "sg", "98" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Serbian"), "sr", "100" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Shona"), "sn", "104" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sinhala, Sinhalese"), "si", "106" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Slovak"), "sk", "108" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Slovenian"), "sl", "109" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Somali"), "so", "110" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Southern Sotho"), "st", "102" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Spanish, Castilian"), "es", "111" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Sundanese"), "su", "112" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Swahili"), "sw", "113" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Swati"), "ss", "107" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Swedish"), "sv", "114" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tamil"), "ta", "117" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Telugu"), "te", "119" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tajik"), "tg", "116" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Thai"), "th", "120" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tigrinya"), "ti", "122" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tibetan"), "bo", "121" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Turkmen"), "tk", "126" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tagalog"), "tl", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tswana"), "tn", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tonga (Tonga Islands)"), "to", "123" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Turkish"), "tr", "125" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tsonga"), "ts", "124" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tatar"), "tt", "118" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Twi"), "tw", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Tahitian"), "ty", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Uighur, Uyghur"), "ug", "128" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Ukrainian"), "uk", "129" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Urdu"), "ur", "130" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Uzbek"), "uz", "131" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Venda"), "ve", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Vietnamese"), "vi", "132" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Volapuk"), "vo", "133" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Walloon"), "wa", "0" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Welsh"), "cy", "134" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Wolof"), "wo", "135" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Xhosa"), "xh", "136" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Yiddish"), "yi", "137" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Yoruba"), "yo", "138" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Zhuang, Chuang"), "za", "139" },
    LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Zulu"), "zu", "140" },
};

// Derives the audio rows from the subtitle rows at compile time, so a language added to the list
// above appears in both tables. The replacements go by position, not by code, and therefore depend
// on the order of that list.
constexpr LanguageTable::Rows audioRows()
{
    LanguageTable::Rows rows = kSubtitleRows;
    // Audio has no "none" entry: its first row stands for the track as it was made, and the code
    // is a marker text instead of a language code. Looking up "none" in the audio table therefore
    // gives -1, while the subtitle table gives 0. The number stays "0", so no locale leads to this
    // row.
    rows[0] = LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Original Audio"), "Original Audio", "0" };
    // Index 150 is the row "Spanish, Castilian" in the list above; only its display name changes,
    // while code and number stay the same. A row inserted or removed before it shifts the index,
    // and this line would then overwrite a neighbouring language and leave the long Spanish name
    // in place. The compiler rejects an index outside the table but cannot notice a shifted one.
    rows[150] = LanguageRow { QT_TRANSLATE_NOOP("LanguageTable", "Spanish"), "es", "111" };
    return rows;
}

} // namespace

// Both tables are constant expressions, complete before any code runs, so other static objects may
// use them while they are being built.
constexpr LanguageTable audioLanguageTable { audioRows() };
constexpr LanguageTable subtitleLanguageTable { kSubtitleRows };

// Gives the names in row order, so an index in this list is also the row for codeOfRow: entry 1 is
// English, and codeOfRow(1) is "en". Sorting the result would break that link. The texts are
// translated at the moment of the call, so a list filled earlier has to be filled again after a
// language switch.
QStringList LanguageTable::displayNames() const
{
    QStringList names;
    names.reserve(rowCount);
    // The context has to be the same "LanguageTable" that the rows were marked with; under another
    // one the lookup finds nothing and the English text comes back.
    for (const LanguageRow &row : m_rows)
        names << QCoreApplication::translate("LanguageTable", row.displayName);
    return names;
}

QString LanguageTable::codeOfRow(int row) const
{
    // A list without a selection commonly reports -1, which gives an empty text here, as does an
    // index past the end.
    if (row < 0 || row >= rowCount)
        return {};
    return QString::fromUtf8(m_rows[row].code);
}

// Searches from the top and returns the first row whose code is exactly the same, including case:
// "de" gives 54, while "DE" gives -1. Region suffixes are not cut off, so "zh-cn" is not found
// although "zh" is. An empty code matches no row either.
int LanguageTable::rowOfCode(const QString &code) const
{
    for (int row = 0; row < rowCount; ++row) {
        if (code == QLatin1String(m_rows[row].code))
            return row;
    }
    // The caller has to test for this before using the result as an index; codeOfRow turns it into
    // an empty text.
    return -1;
}

// Returns the English name as it stands in the table, without the translation displayNames
// applies, so the two can differ for the same row. For "de" the result is "German". The audio and
// subtitle tables answer "es" differently, with "Spanish" and "Spanish, Castilian".
QString LanguageTable::displayNameOfCode(const QString &code) const
{
    const int row = rowOfCode(code);
    // An unknown code gives an empty text, which subtitleDisplayName uses to fall back to the
    // code.
    return row < 0 ? QString() : QString::fromUtf8(m_rows[row].displayName);
}

// Goes from Qt's language number to the table's code by walking the rows until the numbers agree.
// A locale whose language() is 42 stops at the German row and gives "de". Only the language
// counts: script and country are ignored, so locales for Brazil and Portugal both give "pt", and
// all forms of Chinese give "zh".
QString LanguageTable::codeForLocale(const QLocale &locale) const
{
    const int language = locale.language();
    for (const LanguageRow &row : m_rows) {
        // Text that is no number also converts to 0, so a mistyped entry is passed over like a row
        // marked "0".
        const int number = QByteArray(row.number).toInt();
        // Zero is tested separately because many rows share it; without the test, a locale
        // reporting 0 would match the first row and return its "none" or "Original Audio".
        if (number != 0 && number == language) {
            qDebug() << "[SystemLocaleLanguage]" << row.code;
            return QString::fromUtf8(row.code);
        }
    }
    // English is the answer for a language without a number in the table. A language() of 1, for
    // instance, matches no row and ends here, without a log line.
    return QStringLiteral("en");
}

QString systemSubtitleLanguage()
{
    // A default-built QLocale is the system's locale unless the program has set another default
    // through QLocale::setDefault, in which case that one decides.
    return subtitleLanguageTable.codeForLocale(QLocale());
}

// Picks the most telling label for a subtitle: its own name, else the table's English name for the
// code, else the code itself. The name "Director" with "de" stays "Director"; an empty name with
// "de" gives "German"; an empty name with the unlisted code "xx" gives "xx". Only when both are
// empty is the result empty.
QString subtitleDisplayName(const QString &name, const QString &code)
{
    // A name that merely repeats the code says nothing new, so "de" with the code "de" goes on to
    // the table and becomes "German".
    if (!name.isEmpty() && name != code)
        return name;
    const QString known = subtitleLanguageTable.displayNameOfCode(code);
    return known.isEmpty() ? code : known;
}
