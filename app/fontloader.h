#pragma once

#include <QString>

// Registers the font file with the application and returns its first family, or an empty text.
QString loadFontFamily(const QString &filePath);
