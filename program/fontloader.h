#pragma once

#include <QString>

// Registers the font file with the application and returns its first family, or an empty text.
QString loadFontFamily(const QString &filePath);

// Registers the program's bundled fonts (":/font/") and makes Poppins the application's font.
void loadApplicationFonts();
