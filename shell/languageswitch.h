#pragma once

#include <QString>

// The user picked an interface language (the title bar's menu, the web pages' language message): saves it,
// switches the interface and tells the web pages. An empty code stands for English.
void switchUiLanguage(const QString &code);
