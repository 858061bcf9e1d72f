#pragma once

#include <string>
#include <vector>

// A tolerant reading of the few XML shapes lists come in (feeds and playlist files): elements found by their
// name, the text and attributes of each. Real feeds are often not well formed, so nothing here rejects a text;
// what cannot be found is empty.
class XmlScan final
{
public:
    // Each element of this name ("item", "itunes:image"), start tag to end tag, or the empty element alone.
    // Elements of one name are taken not to nest.
    static std::vector<std::string> elements(const std::string &xml, const std::string &name);
    // The first such element, or "".
    static std::string element(const std::string &xml, const std::string &name);
    // The text inside the first such element: character data unwrapped, entities decoded, blanks trimmed.
    static std::string text(const std::string &xml, const std::string &name);
    // An attribute of an element's start tag, decoded.
    static std::string attribute(const std::string &element, const std::string &name);
    // The name of the first element of the document, past the declaration, comments and doctype.
    static std::string rootName(const std::string &xml);
    static std::string decoded(const std::string &text);
};
