#include "engine/platform/StoreFile.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr const char* kHeader = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
constexpr const char* kFooter = "</map>\n";
constexpr const char* kIndent = "    ";

bool parseInt32(std::string_view text, int32_t& out) {
    if (text.empty())
        return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// How the file is read: as a strict XML 1.0 reader sees it, keeping whitespace-only text
// that is an element's whole content (a string of spaces is a value, not formatting).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

constexpr std::string_view kPredefinedEntities[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
// Where '&' is a plain character: CDATA sections, comments and processing instructions.
constexpr std::pair<std::string_view, std::string_view> kLiteralSections[] = {
    {"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}};

bool isXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point starting at text[at], moving at past it; false for bytes that are not
// UTF-8 (overlong forms and surrogates included).
bool decodeUtf8(std::string_view text, size_t& at, uint32_t& c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    uint32_t smallest = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return false;
    }
    if (text.size() - at < length)
        return false;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        c = c << 6 | (next & 0x3F);
    }
    at += length;
    return c >= smallest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// "&#65;", "&#x41;" or a predefined entity, starting at the '&'; anything else is refused
// by a strict reader.
bool isXmlReference(std::string_view text, size_t at) {
    std::string_view rest = text.substr(at + 1);
    for (std::string_view entity : kPredefinedEntities)
        if (rest.substr(0, entity.size()) == entity)
            return true;
    if (rest.empty() || rest[0] != '#')
        return false;
    rest.remove_prefix(1);
    int base = 10;
    if (!rest.empty() && rest[0] == 'x') {
        base = 16;
        rest.remove_prefix(1);
    }
    uint32_t code = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), code, base);
    return error == std::errc() && end != rest.data() && end < rest.data() + rest.size() && *end == ';' &&
           isXmlChar(code);
}

// & < always, the characters of `also` (" or >) too; tab, line feed and carriage return as
// references, since a reader turns them into spaces in attributes and the file keeps one
// entry per line.
void appendEscaped(std::string& out, std::string_view text, std::string_view also) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            if (also.find(c) == std::string_view::npos)
                out += c;
            else
                out += c == '"' ? "&quot;" : "&gt;";
        }
    }
}

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// One line, empty elements closed with " />" as the host's preference store writes them.
// Comments and processing instructions inside an entry are not read, so not written.
void appendElement(std::string& out, const pugi::xml_node& node) {
    out += '<';
    out += node.name();
    for (pugi::xml_attribute attribute : node.attributes()) {
        out += ' ';
        out += attribute.name();
        out += "=\"";
        appendEscaped(out, attribute.value(), "\"");
        out += '"';
    }
    if (!node.first_child()) {
        out += " />";
        return;
    }
    out += '>';
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            appendElement(out, child);
        else if (isText(child))
            appendEscaped(out, child.value(), ">");
    }
    out += "</";
    out += node.name();
    out += '>';
}

// An element's content as a reader sees it: elements, and runs of text (a CDATA section
// beside plain text reads as one text).
struct ContentItem {
    pugi::xml_node element;
    std::string text;
};

std::vector<ContentItem> contentOf(const pugi::xml_node& node) {
    std::vector<ContentItem> items;
    bool lastWasText = false;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            items.push_back({child, {}});
            lastWasText = false;
        } else if (isText(child)) {
            if (!lastWasText)
                items.push_back({pugi::xml_node(), {}});
            items.back().text += child.value();
            lastWasText = true;
        }
    }
    return items;
}

bool sameElement(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (std::strcmp(a.name(), b.name()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0)
            return false;
    if (x || y)
        return false;
    std::vector<ContentItem> first = contentOf(a), second = contentOf(b);
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i) {
        if (bool(first[i].element) != bool(second[i].element))
            return false;
        if (first[i].element ? !sameElement(first[i].element, second[i].element)
                             : first[i].text != second[i].text)
            return false;
    }
    return true;
}

// The element written on one line, or nullopt when that line would not read back the same.
std::optional<std::string> keptExactly(const pugi::xml_node& node) {
    std::string line;
    appendElement(line, node);
    pugi::xml_document again;
    if (!again.load_buffer(line.data(), line.size(), kParseOptions | pugi::parse_fragment,
                           pugi::encoding_utf8))
        return std::nullopt;
    pugi::xml_node copy = again.first_child();
    if (!copy || copy.next_sibling() || copy.type() != pugi::node_element || !sameElement(node, copy))
        return std::nullopt;
    return line;
}

// One element of the map: an int or boolean entry when it reads as one exactly, otherwise
// kept as it reads. Elements without a name are not entries.
void addEntry(const pugi::xml_node& node, StoreParse& parse) {
    pugi::xml_attribute name = node.attribute("name");
    if (!name)
        return;
    StoreEntry entry;
    std::string_view kind = node.name();
    std::string_view value = node.attribute("value").value();
    if (kind == "int" && parseInt32(value, entry.intValue)) {
        entry.kind = StoreEntry::Kind::Int;
    } else if (kind == "boolean" && (value == "true" || value == "false")) {
        entry.kind = StoreEntry::Kind::Bool;
        entry.boolValue = value == "true";
    } else if (auto line = keptExactly(node)) {
        entry.kind = StoreEntry::Kind::Other;
        entry.otherXml = std::move(*line);
    } else {
        ++parse.refused;
        return;
    }
    parse.entries.insert_or_assign(std::string(name.value()), std::move(entry));
}

bool parseWhole(std::string_view text, StoreParse& parse) {
    if (!isStrictXmlText(text))
        return false; // a strict reader refuses it whole: salvage what it can line by line
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8))
        return false;
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "map") != 0)
        return false;
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
            addEntry(child, parse);
    return true;
}

// A damaged file: every line that holds whole entries on its own still counts. A line cut
// short never parses, so truncation can lose an entry but never invent a value.
void salvageLines(std::string_view text, StoreParse& parse) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.find('<') == std::string_view::npos)
            continue;
        pugi::xml_document fragment;
        if (!fragment.load_buffer(line.data(), line.size(), kParseOptions | pugi::parse_fragment,
                                  pugi::encoding_utf8))
            continue;
        if (!isStrictXmlText(line)) {
            ++parse.refused; // it reads, but not as a strict reader would
            continue;
        }
        for (pugi::xml_node child : fragment.children())
            if (child.type() == pugi::node_element && std::strcmp(child.name(), "map") != 0)
                addEntry(child, parse);
    }
}

} // namespace

StoreParse parseStoreText(std::string_view text) {
    StoreParse parse;
    parse.intact = parseWhole(text, parse);
    if (!parse.intact) {
        parse.entries.clear();
        parse.refused = 0;
        salvageLines(text, parse);
    }
    return parse;
}

std::string escapeXmlAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text, "\">");
    return out;
}

bool isXmlText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        uint32_t c = 0;
        if (!decodeUtf8(text, at, c) || !isXmlChar(c))
            return false;
    }
    return true;
}

bool isStrictXmlText(std::string_view text) {
    if (!isXmlText(text))
        return false;
    for (size_t at = text.find_first_of("&<"); at != std::string_view::npos;
         at = text.find_first_of("&<", at + 1)) {
        if (text[at] == '&') {
            if (!isXmlReference(text, at))
                return false;
            continue;
        }
        for (const auto& [open, close] : kLiteralSections) {
            if (text.substr(at, open.size()) != open)
                continue;
            size_t end = text.find(close, at + open.size());
            if (end == std::string_view::npos)
                return true; // unterminated: the parser refuses it
            at = end + close.size() - 1;
            break;
        }
    }
    return true;
}

std::string formatStoreText(const StoreEntries& entries) {
    std::string out = kHeader;
    out.reserve(out.size() + entries.size() * 48);
    for (const auto& [name, entry] : entries) {
        out += kIndent;
        switch (entry.kind) {
        case StoreEntry::Kind::Int:
            out += "<int name=\"" + escapeXmlAttribute(name) + "\" value=\"" +
                   std::to_string(entry.intValue) + "\" />";
            break;
        case StoreEntry::Kind::Bool:
            out += "<boolean name=\"" + escapeXmlAttribute(name) + "\" value=\"" +
                   (entry.boolValue ? "true" : "false") + "\" />";
            break;
        case StoreEntry::Kind::Other:
            out += entry.otherXml;
            break;
        }
        out += '\n';
    }
    out += kFooter;
    return out;
}

} // namespace engine
