#pragma once

#include <string>

// Small text helpers shared across the engine.

// ASCII lower case; bytes of other encodings are left as they are.
std::string asciiLower(std::string text);

// Without blanks, tabs and line ends at either end.
std::string trimmedLine(const std::string &text);

// The host part of a URL as libcurl reads it, or an empty text.
std::string urlHost(const std::string &url);
