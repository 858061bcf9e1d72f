/*
 * Chooses the font Qt falls back to when an interface family lacks a glyph, by language code.
 */
#include "languagefonts.h"

#include <QFont>

namespace {

// The families the style sheets and the application font name.
const char *const kInterfaceFamilies[] = { "Poppins", "Open Sans", "Microsoft YaHei" };

} // namespace

QString cjkFallbackFamily(const QString &code)
{
    static const QPair<const char *, const char *> families[] = {
        { "ja", "Noto Sans CJK JP" },
        { "ko", "Noto Sans CJK KR" },
        { "zh-cn", "Noto Sans CJK SC" },
        { "zh-tw", "Noto Sans CJK TC" },
    };
    for (const auto &entry : families) {
        if (code == QLatin1String(entry.first))
            return QLatin1String(entry.second);
    }
    return {};
}

void applyLanguageFonts(const QString &code)
{
    const QString fallback = cjkFallbackFamily(code);
    for (const char *family : kInterfaceFamilies) {
        const QString name = QLatin1String(family);
        // New substitutes are appended, so without this a switch from "ja" to "ko" would leave the
        // Japanese face first, and a switch to "en" would leave it in place.
        QFont::removeSubstitutions(name);
        if (!fallback.isEmpty())
            QFont::insertSubstitution(name, fallback);
    }
}
