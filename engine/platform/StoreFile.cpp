#include "engine/platform/StoreFile.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <sstream>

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

// One line, empty elements closed with " />" as the host's preference store writes them. Only
// a "/>" inside a tag and outside quotes ends an element; attribute values may hold one too.
std::string printRaw(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    std::string raw = out.str();
    std::string line;
    line.reserve(raw.size() + 8);
    bool inTag = false;
    char quote = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (inTag && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (inTag && c == '/' && i + 1 < raw.size() && raw[i + 1] == '>' && line.back() != ' ') {
            line += ' ';
        }
        line += c;
    }
    return line;
}

// One element of the map: an int or boolean entry when it reads as one exactly, otherwise
// kept as written. Elements without a name are not entries.
void addEntry(const pugi::xml_node& node, StoreEntries& entries) {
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
    } else {
        entry.kind = StoreEntry::Kind::Other;
        entry.otherXml = printRaw(node);
    }
    entries.insert_or_assign(std::string(name.value()), std::move(entry));
}

bool parseWhole(std::string_view text, StoreEntries& entries) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "map") != 0)
        return false;
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
            addEntry(child, entries);
    return true;
}

// A damaged file: every line that holds whole entries on its own still counts. A line cut
// short never parses, so truncation can lose an entry but never invent a value.
void salvageLines(std::string_view text, StoreEntries& entries) {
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
        if (!fragment.load_buffer(line.data(), line.size(), pugi::parse_default | pugi::parse_fragment,
                                  pugi::encoding_utf8))
            continue;
        for (pugi::xml_node child : fragment.children())
            if (child.type() == pugi::node_element && std::strcmp(child.name(), "map") != 0)
                addEntry(child, entries);
    }
}

} // namespace

StoreParse parseStoreText(std::string_view text) {
    StoreParse parse;
    parse.intact = parseWhole(text, parse.entries);
    if (!parse.intact) {
        parse.entries.clear();
        salvageLines(text, parse.entries);
    }
    return parse;
}

std::string escapeXmlAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
            } else {
                out += c;
            }
        }
    }
    return out;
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
