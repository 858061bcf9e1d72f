#pragma once

#include <QString>

// The interface's fonts (Poppins, Open Sans) have no Chinese, Japanese or Korean glyphs. For those languages the
// Noto CJK face of the language draws them, so that shared characters take the language's own shapes.

// The CJK family for a language code ("ja", "ko", "zh-cn", "zh-tw"), or an empty text for the other languages.
QString cjkFallbackFamily(const QString &code);

// Makes the language's CJK family the fallback of the interface's font families, or clears the fallback.
void applyLanguageFonts(const QString &code);
