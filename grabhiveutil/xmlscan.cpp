/*
 * Picks elements, text and attributes out of XML by searching the string, without building a tree.
 * startOf finds a start tag, elements cuts out the whole element from there, and element and text
 * build on that. Results are plain strings, so an element can be searched again for what lies
 * inside it. Names are compared case-sensitively and with their prefix.
 */
#include "xmlscan.h"

#include "textutil.h"

#include <cstdlib>

namespace {

// Ends a tag name, so that a search for "item" accepts "<item>" and "<item/>" but passes
// "<items>".
bool endsName(char c)
{
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the next start tag of this name begins at or after `from`; npos for none.
size_t startOf(const std::string &xml, const std::string &name, size_t from)
{
    const std::string open = "<" + name;
    for (size_t at = xml.find(open, from); at != std::string::npos; at = xml.find(open, at + 1)) {
        const size_t next = at + open.size();
        if (next < xml.size() && endsName(xml[next]))
            return at;
    }
    return std::string::npos;
}

// Surrogates, anything above 0x10FFFF and 0 add nothing. Each byte after the first carries six
// bits: 0x20AC gives E2 82 AC.
void appendUtf8(std::string &out, unsigned long code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One entity at `text[at]` == '&': appended decoded, and the index past it returned; an unknown one stays as it is.
size_t decodeEntity(const std::string &text, size_t at, std::string &out)
{
    const size_t end = text.find(';', at);
    // The highest code point, "&#x10FFFF;", has its ";" nine places on; with none within ten the
    // "&" is plain text, and the step of one keeps the callers' loops moving.
    if (end == std::string::npos || end - at > 10) {
        out += '&';
        return at + 1;
    }
    const std::string name = text.substr(at + 1, end - at - 1);
    static const std::pair<const char *, char> named[]
        = { { "amp", '&' }, { "lt", '<' }, { "gt", '>' }, { "quot", '"' }, { "apos", '\'' } };
    for (const auto &entity : named) {
        if (name == entity.first) {
            out += entity.second;
            return end + 1;
        }
    }
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        appendUtf8(out, std::strtoul(name.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10));
        return end + 1;
    }
    out += text.substr(at, end - at + 1);
    return end + 1;
}

} // namespace

// An element runs to the first closing tag behind it, so elements of one name must not be nested
// in each other.
std::vector<std::string> XmlScan::elements(const std::string &xml, const std::string &name)
{
    std::vector<std::string> found;
    const std::string close = "</" + name;
    for (size_t at = startOf(xml, name, 0); at != std::string::npos;) {
        const size_t tagEnd = xml.find('>', at);
        if (tagEnd == std::string::npos)
            break;
        size_t end = tagEnd + 1;
        if (xml[tagEnd - 1] != '/') {
            const size_t closing = xml.find(close, tagEnd);
            const size_t closingEnd = closing == std::string::npos ? closing : xml.find('>', closing);
            // Without a closing tag the element reaches to the end of the text.
            end = closingEnd == std::string::npos ? xml.size() : closingEnd + 1;
        }
        found.push_back(xml.substr(at, end - at));
        at = startOf(xml, name, end);
    }
    return found;
}

std::string XmlScan::element(const std::string &xml, const std::string &name)
{
    const std::vector<std::string> found = elements(xml, name);
    return found.empty() ? std::string() : found.front();
}

std::string XmlScan::text(const std::string &xml, const std::string &name)
{
    const std::string whole = element(xml, name);
    const size_t start = whole.find('>');
    // The empty test must come first: for an empty `whole`, start is npos. Any other result of
    // element() holds a ">".
    if (whole.empty() || whole[start - 1] == '/')
        return std::string();
    // In a closed element the last closing tag is its own, so child markup stays in the text:
    // "<a>x<b>y</b></a>" gives "x<b>y</b>".
    const size_t end = whole.rfind("</");
    const std::string inner
        = whole.substr(start + 1, (end == std::string::npos || end < start ? whole.size() : end) - start - 1);
    std::string out;
    static const std::string cdataOpen = "<![CDATA[";
    for (size_t at = 0; at < inner.size();) {
        // CDATA is copied without decoding, so "&amp;" stays five characters there and becomes "&"
        // outside. An unclosed section runs to the end.
        if (inner.compare(at, cdataOpen.size(), cdataOpen) == 0) {
            const size_t close = inner.find("]]>", at);
            const size_t stop = close == std::string::npos ? inner.size() : close;
            out += inner.substr(at + cdataOpen.size(), stop - at - cdataOpen.size());
            at = close == std::string::npos ? inner.size() : close + 3;
        } else if (inner[at] == '&') {
            at = decodeEntity(inner, at, out);
        } else {
            out += inner[at++];
        }
    }
    return trimmedLine(out);
}

std::string XmlScan::attribute(const std::string &element, const std::string &name)
{
    // Cutting at the first ">" lets a caller pass a whole element without finding attributes of
    // its children.
    const std::string tag = element.substr(0, element.find('>'));
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const bool startsWord
            = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        size_t next = at + name.size();
        while (next < tag.size() && (tag[next] == ' ' || tag[next] == '\t'))
            ++next;
        // Passes by a match inside another name: asked for "id", it skips "data-id" for the
        // missing blank and "idle" for the missing "=".
        if (!startsWord || next >= tag.size() || tag[next] != '=')
            continue;
        ++next;
        while (next < tag.size() && (tag[next] == ' ' || tag[next] == '\t'))
            ++next;
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\''))
            continue;
        const size_t close = tag.find(tag[next], next + 1);
        if (close == std::string::npos)
            return std::string();
        return trimmedLine(decoded(tag.substr(next + 1, close - next - 1)));
    }
    return std::string();
}

// Passes over "<?" and "<!" openings: "<?xml version="1.0"?><rss>" gives "rss". A prefix stays
// part of the name.
std::string XmlScan::rootName(const std::string &xml)
{
    for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        if (at + 1 >= xml.size())
            break;
        const char next = xml[at + 1];
        if (next == '?' || next == '!')
            continue;
        size_t end = at + 1;
        while (end < xml.size() && !endsName(xml[end]))
            ++end;
        return xml.substr(at + 1, end - at - 1);
    }
    return std::string();
}

// The index moves past each decoded entity, so nothing is decoded twice: "&amp;lt;" gives "&lt;".
std::string XmlScan::decoded(const std::string &text)
{
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '&')
            at = decodeEntity(text, at, out);
        else
            out += text[at++];
    }
    return out;
}
