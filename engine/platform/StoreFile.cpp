#include "engine/platform/StoreFile.h"

#include "engine/platform/XmlText.h"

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

// How the file is read: references are decoded here (decodeXmlReferences), so that one XML
// forbids is refused rather than cut short or passed on; whitespace-only text that is an
// element's whole content is kept (a string of spaces is a value, not formatting).
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_ws_pcdata_single;

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// A text node's characters as a reader sees them: CDATA as it stands, plain text decoded.
std::optional<std::string> textOf(const pugi::xml_node& node) {
    if (node.type() == pugi::node_cdata)
        return std::string(node.value());
    return decodeXmlReferences(node.value());
}

// An element's content as a reader sees it: elements, and runs of text (a CDATA section
// beside plain text reads as one text).
struct ContentItem {
    pugi::xml_node element;
    std::string text;
};

std::optional<std::vector<ContentItem>> contentOf(const pugi::xml_node& node) {
    std::vector<ContentItem> items;
    bool lastWasText = false;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            items.push_back({child, {}});
            lastWasText = false;
        } else if (isText(child)) {
            auto text = textOf(child);
            if (!text)
                return std::nullopt;
            if (!lastWasText)
                items.push_back({pugi::xml_node(), {}});
            items.back().text += *text;
            lastWasText = true;
        }
    }
    return items;
}

// One line, empty elements closed with " />" as the host's preference store writes them.
// Comments and processing instructions inside an entry are not read, so not written. False
// when a reference in it is not one XML allows.
bool appendElement(std::string& out, const pugi::xml_node& node) {
    out += '<';
    out += node.name();
    for (pugi::xml_attribute attribute : node.attributes()) {
        auto value = decodeXmlReferences(attribute.value());
        if (!value)
            return false;
        out += ' ';
        out += attribute.name();
        out += "=\"";
        appendXmlEscaped(out, *value, "\"");
        out += '"';
    }
    auto content = contentOf(node);
    if (!content)
        return false;
    if (content->empty()) {
        out += " />";
        return true;
    }
    out += '>';
    for (const ContentItem& item : *content) {
        if (item.element && !appendElement(out, item.element))
            return false;
        appendXmlEscaped(out, item.text, ">");
    }
    out += "</";
    out += node.name();
    out += '>';
    return true;
}

bool sameElement(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (std::strcmp(a.name(), b.name()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 ||
            decodeXmlReferences(x.value()) != decodeXmlReferences(y.value()))
            return false;
    if (x || y)
        return false;
    auto first = contentOf(a), second = contentOf(b);
    if (!first || !second || first->size() != second->size())
        return false;
    for (size_t i = 0; i < first->size(); ++i) {
        const ContentItem &p = (*first)[i], &q = (*second)[i];
        if (bool(p.element) != bool(q.element) || p.text != q.text)
            return false;
        if (p.element && !sameElement(p.element, q.element))
            return false;
    }
    return true;
}

// The element written on one line, or nullopt when that line would not read back the same.
std::optional<std::string> keptExactly(const pugi::xml_node& node) {
    std::string line;
    if (!appendElement(line, node))
        return std::nullopt;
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
// kept as it reads. Elements without a name are not entries; an entry whose name or content
// cannot be kept exactly is refused.
void addEntry(const pugi::xml_node& node, StoreParse& parse) {
    pugi::xml_attribute nameAttribute = node.attribute("name");
    if (!nameAttribute)
        return;
    auto name = decodeXmlReferences(nameAttribute.value());
    auto value = decodeXmlReferences(node.attribute("value").value());
    if (!name || !value) {
        ++parse.refused;
        return;
    }
    StoreEntry entry;
    std::string_view kind = node.name();
    if (kind == "int" && parseInt32(*value, entry.intValue)) {
        entry.kind = StoreEntry::Kind::Int;
    } else if (kind == "boolean" && (*value == "true" || *value == "false")) {
        entry.kind = StoreEntry::Kind::Bool;
        entry.boolValue = *value == "true";
    } else if (auto line = keptExactly(node)) {
        entry.kind = StoreEntry::Kind::Other;
        entry.otherXml = std::move(*line);
    } else {
        ++parse.refused;
        return;
    }
    parse.entries.insert_or_assign(std::move(*name), std::move(entry));
}

bool parseWhole(std::string_view text, StoreParse& parse) {
    if (!isXmlText(text))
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
        if (!isXmlText(line)) {
            ++parse.refused; // it reads, but not as a strict reader would
            continue;
        }
        for (pugi::xml_node child : fragment.children())
            if (child.type() == pugi::node_element && std::strcmp(child.name(), "map") != 0)
                addEntry(child, parse);
    }
}

// Every reference of the tree is one XML allows.
bool referencesAllowed(const pugi::xml_node& node) {
    for (pugi::xml_attribute attribute : node.attributes())
        if (!decodeXmlReferences(attribute.value()))
            return false;
    if (node.type() == pugi::node_pcdata && !decodeXmlReferences(node.value()))
        return false;
    for (pugi::xml_node child : node.children())
        if (!referencesAllowed(child))
            return false;
    return true;
}

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// A byte UTF-8 never holds: where the UTF-16 text is broken (a surrogate without its pair, an
// odd byte at the end) the converted text carries it, so that the text is not XML text and
// the line that holds it is left out like any other damage.
constexpr char kBrokenUtf16 = '\xFF';

std::string utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    auto unitAt = [&](size_t i) {
        const uint8_t first = uint8_t(bytes[i]), second = uint8_t(bytes[i + 1]);
        return bigEndian ? uint32_t(first) << 8 | second : uint32_t(second) << 8 | first;
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const uint32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF)
            out += kBrokenUtf16;
        else
            appendUtf8(out, unit);
    }
    if (i < bytes.size())
        out += kBrokenUtf16;
    return out;
}

// The text as UTF-8, read in the encoding its byte-order mark names; text without one is
// taken as UTF-8 already (nullopt: use it as it is).
std::optional<std::string> utf8ByByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(text.substr(3));
    if (text.substr(0, 2) == "\xFF\xFE")
        return utf8FromUtf16(text.substr(2), false);
    if (text.substr(0, 2) == "\xFE\xFF")
        return utf8FromUtf16(text.substr(2), true);
    return std::nullopt;
}

} // namespace

StoreParse parseStoreText(std::string_view file) {
    const std::optional<std::string> converted = utf8ByByteOrderMark(file);
    const std::string_view text = converted ? std::string_view(*converted) : file;
    StoreParse parse;
    const bool wellFormed = parseWhole(text, parse);
    parse.wellFormed = wellFormed;
    // Entries left out make the file one to repair, so the repair keeps the original aside.
    parse.intact = wellFormed && parse.refused == 0;
    if (!wellFormed) {
        parse.entries.clear();
        parse.refused = 0;
        salvageLines(text, parse);
    }
    return parse;
}

std::string escapeXmlAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendXmlEscaped(out, text, "\">");
    return out;
}

bool isStrictXmlText(std::string_view text) {
    if (!isXmlText(text))
        return false;
    pugi::xml_document doc;
    return doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8) &&
           referencesAllowed(doc);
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
