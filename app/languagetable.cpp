#include "languagetable.h"

#include <QDebug>

namespace {

constexpr LanguageTable::Rows kSubtitleRows = {
    LanguageRow{ "None", "none", "0" },
    LanguageRow{ "English", "en", "31" },
    LanguageRow{ "Abkhazian", "ab", "2" },
    LanguageRow{ "Afar", "aa", "4" },
    LanguageRow{ "Afrikaans", "af", "5" },
    LanguageRow{ "Akan", "ak", "0" },
    LanguageRow{ "Albanian", "sq", "6" },
    LanguageRow{ "Amharic", "am", "7" },
    LanguageRow{ "Arabic", "ar", "8" },
    LanguageRow{ "Aragonese", "an", "0" },
    LanguageRow{ "Armenian", "hy", "9" },
    LanguageRow{ "Assamese", "as", "10" },
    LanguageRow{ "Avaric", "av", "0" },
    LanguageRow{ "Avestan", "ae", "0" },
    LanguageRow{ "Aymara", "ay", "11" },
    LanguageRow{ "Azerbaijani", "az", "12" },
    LanguageRow{ "Bambara", "bm", "0" },
    LanguageRow{ "Bashkir", "ba", "13" },
    LanguageRow{ "Basque", "eu", "14" },
    LanguageRow{ "Belarusian", "be", "0" },
    LanguageRow{ "Bengali", "bn", "15" },
    LanguageRow{ "Bihari languages", "bh", "17" },
    LanguageRow{ "Bislama", "bi", "18" },
    LanguageRow{ "Bosnian", "bs", "0" },
    LanguageRow{ "Breton", "br", "19" },
    LanguageRow{ "Bulgarian", "bg", "20" },
    LanguageRow{ "Burmese", "my", "21" },
    LanguageRow{ "Catalan, Valencian", "ca", "24" },
    LanguageRow{ "Chamorro", "ch", "0" },
    LanguageRow{ "Chechen", "ce", "0" },
    LanguageRow{ "Chichewa, Chewa, Nyanja", "ny", "0" },
    LanguageRow{ "Chinese", "zh", "25" },
    LanguageRow{ "Chuvash", "cv", "0" },
    LanguageRow{ "Cornish", "kw", "0" },
    LanguageRow{ "Corsican", "co", "26" },
    LanguageRow{ "Cree", "cr", "0" },
    LanguageRow{ "Croatian", "hr", "27" },
    LanguageRow{ "Czech", "cs", "28" },
    LanguageRow{ "Danish", "da", "29" },
    LanguageRow{ "Divehi, Dhivehi, Maldivian", "dv", "0" },
    LanguageRow{ "Dutch, Flemish", "nl", "30" },
    LanguageRow{ "Dzongkha", "dz", "0" },
    LanguageRow{ "Esperanto", "eo", "32" },
    LanguageRow{ "Estonian", "et", "33" },
    LanguageRow{ "Ewe", "ee", "0" },
    LanguageRow{ "Faroese", "fo", "34" },
    LanguageRow{ "Fijian", "fj", "35" },
    LanguageRow{ "Finnish", "fi", "36" },
    LanguageRow{ "French", "fr", "37" },
    LanguageRow{ "Western Frisian", "fy", "38" },
    LanguageRow{ "Fulah", "ff", "0" },
    LanguageRow{ "Gaelic, Scottish Gaelic", "gd", "39" },
    LanguageRow{ "Galician", "gl", "40" },
    LanguageRow{ "Georgian", "ka", "41" },
    LanguageRow{ "German", "de", "42" },
    LanguageRow{ "Greek, Modern", "el", "43" },
    LanguageRow{ "Guarani", "gn", "45" },
    LanguageRow{ "Gujarati", "gu", "46" },
    LanguageRow{ "Haitian, Haitian Creole", "ht", "0" },
    LanguageRow{ "Hausa", "ha", "47" },
    LanguageRow{ "Hebrew", "he", "48" },
    LanguageRow{ "Herero", "hz", "0" },
    LanguageRow{ "Hindi", "hi", "49" },
    LanguageRow{ "Hiri Motu", "ho", "0" },
    LanguageRow{ "Hungarian", "hu", "0" },
    LanguageRow{ "Indonesian", "id", "52" },
    LanguageRow{ "Interlingua", "ia", "53" },
    LanguageRow{ "Interlingue, Occidental", "ie", "54" },
    LanguageRow{ "Irish", "ga", "57" },
    LanguageRow{ "Igbo", "ig", "0" },
    LanguageRow{ "Inupiaq", "ik", "56" },
    LanguageRow{ "Ido", "io", "0" },
    LanguageRow{ "Icelandic", "is", "51" },
    LanguageRow{ "Italian", "it", "58" },
    LanguageRow{ "Inuktitut", "iu", "55" },
    LanguageRow{ "Japanese", "ja", "59" },
    LanguageRow{ "Javanese", "jv", "60" },
    LanguageRow{ "Kalaallisut, Greenlandic", "kl", "0" },
    LanguageRow{ "Kannada", "kn", "61" },
    LanguageRow{ "Kanuri", "kr", "0" },
    LanguageRow{ "Kashmiri", "ks", "62" },
    LanguageRow{ "Kazakh", "kk", "63" },
    LanguageRow{ "Central Khmer", "km", "0" },
    LanguageRow{ "Kikuyu, Gikuyu", "ki", "0" },
    LanguageRow{ "Kinyarwanda", "rw", "64" },
    LanguageRow{ "Kirghiz, Kyrgyz", "ky", "65" },
    LanguageRow{ "Komi", "kv", "0" },
    LanguageRow{ "Kongo", "kg", "0" },
    LanguageRow{ "Korean", "ko", "66" },
    LanguageRow{ "Kurdish", "ku", "67" },
    LanguageRow{ "Kuanyama, Kwanyama", "kj", "0" },
    LanguageRow{ "Latin", "la", "70" },
    LanguageRow{ "Luxembourgish, Letzeburgesch", "lb", "0" },
    LanguageRow{ "Ganda", "lg", "0" },
    LanguageRow{ "Limburgan, Limburger, Limburgish", "li", "0" },
    LanguageRow{ "Lingala", "ln", "72" },
    LanguageRow{ "Lao", "lo", "69" },
    LanguageRow{ "Lithuanian", "lt", "73" },
    LanguageRow{ "Luba-Katanga", "lu", "0" },
    LanguageRow{ "Latvian", "lv", "71" },
    LanguageRow{ "Manx", "gv", "0" },
    LanguageRow{ "Macedonian", "mk", "74" },
    LanguageRow{ "Malagasy", "mg", "75" },
    LanguageRow{ "Malay", "ms", "76" },
    LanguageRow{ "Malayalam", "ml", "77" },
    LanguageRow{ "Maltese", "mt", "78" },
    LanguageRow{ "Maori", "mi", "79" },
    LanguageRow{ "Marathi", "mr", "80" },
    LanguageRow{ "Marshallese", "mh", "81" },
    LanguageRow{ "Mongolian", "mn", "82" },
    LanguageRow{ "Nauru", "na", "83" },
    LanguageRow{ "Navajo, Navaho", "nv", "0" },
    LanguageRow{ "North Ndebele", "nd", "0" },
    LanguageRow{ "Nepali", "ne", "84" },
    LanguageRow{ "Ndonga", "ng", "0" },
    LanguageRow{ "Norwegian Bokmal", "nb", "85" },
    LanguageRow{ "Norwegian Nynorsk", "nn", "0" },
    LanguageRow{ "Norwegian", "no", "0" },
    LanguageRow{ "Sichuan Yi, Nuosu", "ii", "0" },
    LanguageRow{ "South Ndebele", "nr", "0" },
    LanguageRow{ "Occitan", "oc", "86" },
    LanguageRow{ "Ojibwa", "oj", "0" },
    LanguageRow{ "Old Church Slavonic", "cu", "0" },
    LanguageRow{ "Oromo", "om", "0" },
    LanguageRow{ "Oriya", "or", "87" },
    LanguageRow{ "Ossetian, Ossetic", "os", "0" },
    LanguageRow{ "Punjabi, Panjabi", "pa", "92" },
    LanguageRow{ "Pali", "pi", "0" },
    LanguageRow{ "Persian", "fa", "89" },
    LanguageRow{ "Polish", "pl", "90" },
    LanguageRow{ "Pashto, Pushto", "ps", "88" },
    LanguageRow{ "Portuguese", "pt", "91" },
    LanguageRow{ "Quechua", "qu", "93" },
    LanguageRow{ "Romansh", "rm", "94" },
    LanguageRow{ "Rundi", "rn", "0" },
    LanguageRow{ "Romanian, Moldavian, Moldovan", "ro", "95" },
    LanguageRow{ "Russian", "ru", "96" },
    LanguageRow{ "Sanskrit", "sa", "99" },
    LanguageRow{ "Sardinian", "sc", "115" },
    LanguageRow{ "Sindhi", "sd", "105" },
    LanguageRow{ "Northern Sami", "se", "0" },
    LanguageRow{ "Samoan", "sm", "97" },
    LanguageRow{ "Sango", "sg", "98" },
    LanguageRow{ "Serbian", "sr", "100" },
    LanguageRow{ "Shona", "sn", "104" },
    LanguageRow{ "Sinhala, Sinhalese", "si", "106" },
    LanguageRow{ "Slovak", "sk", "108" },
    LanguageRow{ "Slovenian", "sl", "109" },
    LanguageRow{ "Somali", "so", "110" },
    LanguageRow{ "Southern Sotho", "st", "102" },
    LanguageRow{ "Spanish, Castilian", "es", "111" },
    LanguageRow{ "Sundanese", "su", "112" },
    LanguageRow{ "Swahili", "sw", "113" },
    LanguageRow{ "Swati", "ss", "107" },
    LanguageRow{ "Swedish", "sv", "114" },
    LanguageRow{ "Tamil", "ta", "117" },
    LanguageRow{ "Telugu", "te", "119" },
    LanguageRow{ "Tajik", "tg", "116" },
    LanguageRow{ "Thai", "th", "120" },
    LanguageRow{ "Tigrinya", "ti", "122" },
    LanguageRow{ "Tibetan", "bo", "121" },
    LanguageRow{ "Turkmen", "tk", "126" },
    LanguageRow{ "Tagalog", "tl", "0" },
    LanguageRow{ "Tswana", "tn", "0" },
    LanguageRow{ "Tonga (Tonga Islands)", "to", "123" },
    LanguageRow{ "Turkish", "tr", "125" },
    LanguageRow{ "Tsonga", "ts", "124" },
    LanguageRow{ "Tatar", "tt", "118" },
    LanguageRow{ "Twi", "tw", "0" },
    LanguageRow{ "Tahitian", "ty", "0" },
    LanguageRow{ "Uighur, Uyghur", "ug", "128" },
    LanguageRow{ "Ukrainian", "uk", "129" },
    LanguageRow{ "Urdu", "ur", "130" },
    LanguageRow{ "Uzbek", "uz", "131" },
    LanguageRow{ "Venda", "ve", "0" },
    LanguageRow{ "Vietnamese", "vi", "132" },
    LanguageRow{ "Volapuk", "vo", "133" },
    LanguageRow{ "Walloon", "wa", "0" },
    LanguageRow{ "Welsh", "cy", "134" },
    LanguageRow{ "Wolof", "wo", "135" },
    LanguageRow{ "Xhosa", "xh", "136" },
    LanguageRow{ "Yiddish", "yi", "137" },
    LanguageRow{ "Yoruba", "yo", "138" },
    LanguageRow{ "Zhuang, Chuang", "za", "139" },
    LanguageRow{ "Zulu", "zu", "140" },
};

constexpr LanguageTable::Rows audioRows()
{
    LanguageTable::Rows rows = kSubtitleRows;
    rows[0] = LanguageRow{ "Original Audio", "Original Audio", "0" };
    rows[150] = LanguageRow{ "Spanish", "es", "111" };
    return rows;
}

} // namespace

constexpr LanguageTable audioLanguageTable{ audioRows() };
constexpr LanguageTable subtitleLanguageTable{ kSubtitleRows };

QStringList LanguageTable::displayNames() const
{
    QStringList names;
    names.reserve(rowCount);
    for (const LanguageRow &row : m_rows)
        names << QString::fromUtf8(row.displayName);
    return names;
}

QString LanguageTable::codeOfRow(int row) const
{
    if (row < 0 || row >= rowCount)
        return {};
    return QString::fromUtf8(m_rows[row].code);
}

int LanguageTable::rowOfCode(const QString &code) const
{
    for (int row = 0; row < rowCount; ++row) {
        if (code == QLatin1String(m_rows[row].code))
            return row;
    }
    return -1;
}

QString LanguageTable::displayNameOfCode(const QString &code) const
{
    const int row = rowOfCode(code);
    return row < 0 ? QString() : QString::fromUtf8(m_rows[row].displayName);
}

QString LanguageTable::codeForLocale(const QLocale &locale) const
{
    const int language = locale.language();
    for (const LanguageRow &row : m_rows) {
        const int number = QByteArray(row.number).toInt();
        if (number != 0 && number == language) {
            qDebug() << "[SystemLocaleLanguage]" << row.code;
            return QString::fromUtf8(row.code);
        }
    }
    return QStringLiteral("en");
}

QString systemSubtitleLanguage()
{
    return subtitleLanguageTable.codeForLocale(QLocale());
}

QString subtitleDisplayName(const QString &name, const QString &code)
{
    if (!name.isEmpty() && name != code)
        return name;
    const QString known = subtitleLanguageTable.displayNameOfCode(code);
    return known.isEmpty() ? code : known;
}
