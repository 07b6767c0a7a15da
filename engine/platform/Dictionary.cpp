#include "engine/platform/Dictionary.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Deeper nesting than any of our data files use; refusing it keeps a hostile file from
// exhausting the stack.
constexpr int kMaxDepth = 64;

std::optional<Value> readValue(const pugi::xml_node& node, int depth);

// Whether an element's name is exactly `expected`: strcmp's answer, without its call, for the
// few short names met at every node of a text table.
inline bool isNamed(const char* name, std::string_view expected) {
    for (size_t i = 0; i < expected.size(); ++i)
        if (name[i] != expected[i]) // a shorter name stops here at its terminator
            return false;
    return name[expected.size()] == '\0';
}

// Calls visit(key, valueNode) for each entry of a <dict>, in order: a <key> element and the next
// element after it; a key followed by another key has no value and is skipped. Stops early
// (returning false) when visit returns false.
template <typename Visit> bool forEachEntry(const pugi::xml_node& dict, Visit visit) {
    pugi::xml_node child = dict.first_child();
    while (child) {
        if (child.type() != pugi::node_element || !isNamed(child.name(), "key")) {
            child = child.next_sibling();
            continue;
        }
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element)
            valueNode = valueNode.next_sibling();
        if (!valueNode)
            break;
        if (isNamed(valueNode.name(), "key")) { // a key without a value: skip it
            child = valueNode;
            continue;
        }
        if (!visit(child.text().get(), valueNode))
            return false;
        child = valueNode.next_sibling();
    }
    return true;
}

std::optional<Value> readDict(const pugi::xml_node& node, int depth) {
    ValueMap map;
    bool read = forEachEntry(node, [&](const char* key, const pugi::xml_node& valueNode) {
        auto value = readValue(valueNode, depth + 1);
        if (value)
            map.insert_or_assign(std::string(key), std::move(*value));
        return value.has_value();
    });
    if (!read)
        return std::nullopt;
    return Value(std::move(map));
}

// Whether readValue would read the node: no nesting deeper than kMaxDepth anywhere below it.
bool readable(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth)
        return false;
    if (isNamed(node.name(), "dict"))
        return forEachEntry(
            node, [&](const char*, const pugi::xml_node& value) { return readable(value, depth + 1); });
    if (isNamed(node.name(), "array")) {
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element && !readable(child, depth + 1))
                return false;
    }
    return true;
}

std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
    ValueVector items;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        auto value = readValue(child, depth + 1);
        if (!value)
            return std::nullopt;
        items.push_back(std::move(*value));
    }
    return Value(std::move(items));
}

Value readInteger(const char* text) {
    // Integers written as reals ("12.0") still read as integers, saturating like every real.
    Value asText{text};
    if (std::string_view(text).find_first_of(".eEnN") != std::string_view::npos)
        return Value(Value(asText.asDouble()).asInt64());
    return Value(asText.asInt64());
}

std::optional<Value> readValue(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth)
        return std::nullopt;
    const char* name = node.name();
    if (isNamed(name, "dict"))
        return readDict(node, depth);
    if (isNamed(name, "array"))
        return readArray(node, depth);
    if (isNamed(name, "true"))
        return Value(true);
    if (isNamed(name, "false"))
        return Value(false);
    if (isNamed(name, "integer"))
        return readInteger(node.text().get());
    if (isNamed(name, "real"))
        return Value(Value(node.text().get()).asDouble());
    // <string> and kinds we do not interpret (<date>, <data>) keep their text.
    return Value(std::string(node.text().get()));
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeMap(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dict = parent.append_child("dict");
    for (const auto& [key, value] : map) {
        dict.append_child("key").text().set(key.c_str());
        writeValue(dict, value);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::None:
        parent.append_child("string");
        break;
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Integer:
        parent.append_child("integer").text().set(value.asString().c_str());
        break;
    case Value::Type::Real:
        parent.append_child("real").text().set(value.asString().c_str());
        break;
    case Value::Type::String:
        parent.append_child("string").text().set(value.asString().c_str());
        break;
    case Value::Type::Vector: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector())
            writeValue(array, item);
        break;
    }
    case Value::Type::Map:
        writeMap(parent, value.asValueMap());
        break;
    }
}

// The root <dict> of a property list parsed into doc; null when the text is not one.
pugi::xml_node rootDict(pugi::xml_document& doc, std::string_view xml) {
    pugi::xml_parse_result parsed = doc.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        return {};
    pugi::xml_node root = doc.document_element();
    if (isNamed(root.name(), "plist")) {
        root = root.first_child();
        while (root && root.type() != pugi::node_element)
            root = root.next_sibling();
    }
    if (!root || !isNamed(root.name(), "dict"))
        return {};
    return root;
}

// The file's bytes found through the search paths; nullopt (logged) when unreadable.
std::optional<std::vector<uint8_t>> readDictionaryFile(std::string_view name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    auto bytes = path.empty() ? std::nullopt : FileUtils::readWholeFile(path);
    if (!bytes)
        logWarning("dictionary: cannot read %.*s", static_cast<int>(name.size()), name.data());
    return bytes;
}

void logNotADictionary(std::string_view name) {
    logWarning("dictionary: %s is not a property-list dictionary",
               FileUtils::getInstance().fullPathForFilename(name).c_str());
}

// One pass over the text of a property list whose dictionary holds only strings (the text
// tables), finding the last value of one key without building a document. It reads only the
// plainest form: declaration, doctype without an internal subset, comments, a <plist> root with
// attributes or a bare <dict>, <key> and <string> elements without attributes, the five named
// entities. Anything else (another kind of value, CDATA, a character reference, a carriage
// return, a stray text or tag, a fault) it does not judge: the full parse then decides, so the
// answer is always the full read's.
class StringDictionaryScan {
public:
    explicit StringDictionaryScan(std::string_view xml) : xml_(xml) {}

    // nullopt: not the plain form. Otherwise the key's value, or nullopt when it is not there.
    std::optional<std::optional<std::string>> find(std::string_view key) {
        if (!prologue() || !dictBody(key) || !epilogue())
            return std::nullopt;
        return std::move(found_);
    }

private:
    bool at(std::string_view text) const { return xml_.substr(pos_, text.size()) == text; }
    bool take(std::string_view text) {
        if (!at(text))
            return false;
        pos_ += text.size();
        return true;
    }
    void skipSpace() {
        while (pos_ < xml_.size() && (xml_[pos_] == ' ' || xml_[pos_] == '\t' || xml_[pos_] == '\n'))
            ++pos_;
    }
    // Whitespace and comments; false on a comment that never ends.
    bool skipMisc() {
        for (;;) {
            skipSpace();
            if (!take("<!--"))
                return true;
            size_t end = xml_.find("-->", pos_);
            if (end == std::string_view::npos)
                return false;
            pos_ = end + 3;
        }
    }
    bool skipPast(std::string_view text) {
        size_t end = xml_.find(text, pos_);
        if (end == std::string_view::npos)
            return false;
        pos_ = end + text.size();
        return true;
    }
    bool prologue() {
        skipSpace();
        if (at("<?xml") && !skipPast("?>"))
            return false;
        if (!skipMisc())
            return false;
        if (take("<!DOCTYPE")) {
            size_t close = xml_.find('>', pos_);
            if (close == std::string_view::npos ||
                xml_.substr(pos_, close - pos_).find_first_of("[<") != std::string_view::npos)
                return false;
            pos_ = close + 1;
            if (!skipMisc())
                return false;
        }
        if (take("<plist")) {
            if (pos_ >= xml_.size() || !(xml_[pos_] == '>' || xml_[pos_] == ' '))
                return false;
            size_t close = xml_.find('>', pos_);
            if (close == std::string_view::npos || xml_[close - 1] == '/' ||
                xml_.substr(pos_, close - pos_).find_first_of("<&") != std::string_view::npos)
                return false;
            pos_ = close + 1;
            inPlist_ = true;
            if (!skipMisc())
                return false;
        }
        return take("<dict>");
    }
    // The raw text up to `close` (checked: only the named entities, no carriage return), the
    // position moved past `close`; false when it holds anything else.
    bool rawText(std::string_view close, std::string_view& raw) {
        const size_t end = xml_.find('<', pos_);
        if (end == std::string_view::npos || xml_.substr(end, close.size()) != close)
            return false;
        raw = xml_.substr(pos_, end - pos_);
        if (raw.find('\r') != std::string_view::npos)
            return false;
        for (size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', amp + 1))
            if (entityAt(raw, amp).empty())
                return false;
        pos_ = end + close.size();
        return true;
    }
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    // The named entity at raw[at] ("" when none is).
    static std::string_view entityAt(std::string_view raw, size_t at) {
        for (const auto& [name, character] : kEntities)
            if (raw.substr(at, name.size()) == name)
                return name;
        return {};
    }
    // Checked raw text with its entities replaced.
    static std::string decoded(std::string_view raw) {
        std::string out;
        out.reserve(raw.size());
        size_t from = 0;
        for (size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', from)) {
            out.append(raw.substr(from, amp - from));
            const std::string_view name = entityAt(raw, amp);
            for (const auto& [entity, character] : kEntities)
                if (entity == name)
                    out += character;
            from = amp + name.size();
        }
        out.append(raw.substr(from));
        return out;
    }
    static bool sameText(std::string_view raw, std::string_view key) {
        return raw.find('&') == std::string_view::npos ? raw == key : decoded(raw) == key;
    }
    // A string after a key is its value; one after none belongs to no entry.
    void settle(bool& pending, bool& matching, std::string_view raw) {
        if (pending && matching)
            found_ = decoded(raw);
        pending = matching = false;
    }
    bool dictBody(std::string_view key) {
        // Whether a key waits for its value, and whether it is the key looked for.
        bool pending = false, matching = false;
        std::string_view raw;
        for (;;) {
            if (!skipMisc())
                return false;
            if (take("</dict>"))
                return true;
            if (take("<key/>")) {
                pending = true;
                matching = key.empty();
            } else if (take("<key>")) {
                if (!rawText("</key>", raw))
                    return false;
                pending = true;
                matching = sameText(raw, key);
            } else if (take("<string/>")) {
                settle(pending, matching, {});
            } else if (take("<string>")) {
                if (!rawText("</string>", raw))
                    return false;
                settle(pending, matching, raw);
            } else {
                return false;
            }
        }
    }
    bool epilogue() {
        if (!skipMisc())
            return false;
        if (inPlist_ && (!take("</plist>") || !skipMisc()))
            return false;
        return pos_ == xml_.size();
    }

    std::string_view xml_;
    size_t pos_ = 0;
    bool inPlist_ = false;
    std::optional<std::string> found_;
};

std::string_view asText(const std::vector<uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

std::optional<ValueMap> parseDictionary(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_node root = rootDict(doc, xml);
    if (!root)
        return std::nullopt;
    auto value = readDict(root, 1);
    if (!value)
        return std::nullopt;
    return value->asValueMap();
}

ValueMap readDictionaryFromString(std::string_view xml) {
    auto map = parseDictionary(xml);
    if (!map) {
        logWarning("dictionary: not a property-list dictionary (%zu bytes)", xml.size());
        return {};
    }
    return std::move(*map);
}

ValueMap readDictionaryFromFile(std::string_view name) {
    auto bytes = readDictionaryFile(name);
    if (!bytes)
        return {};
    auto map = parseDictionary(asText(*bytes));
    if (!map) {
        logNotADictionary(name);
        return {};
    }
    return std::move(*map);
}

std::optional<std::optional<std::string>> findPlainStringEntry(std::string_view xml, std::string_view key) {
    return StringDictionaryScan(xml).find(key);
}

std::optional<Value> readDictionaryEntryFromFile(std::string_view name, std::string_view key) {
    auto bytes = readDictionaryFile(name);
    if (!bytes)
        return std::nullopt;
    if (auto scanned = findPlainStringEntry(asText(*bytes), key)) {
        if (!*scanned)
            return std::nullopt;
        return Value(std::move(**scanned));
    }
    pugi::xml_document doc;
    pugi::xml_node root = rootDict(doc, asText(*bytes));
    // One walk: every value must be readable, as the whole read needs, and the last entry of
    // the key is the one a read dictionary keeps.
    pugi::xml_node found;
    const bool read = root && forEachEntry(root, [&](const char* entryKey, const pugi::xml_node& value) {
                          if (!readable(value, 2))
                              return false;
                          if (key == entryKey)
                              found = value;
                          return true;
                      });
    if (!read) {
        logNotADictionary(name);
        return std::nullopt;
    }
    if (!found)
        return std::nullopt;
    return readValue(found, 2);
}

std::string writeDictionary(const ValueMap& dictionary) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeMap(plist, dictionary);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool writeDictionaryToFile(const ValueMap& dictionary, const std::string& path) {
    std::string text = writeDictionary(dictionary);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace engine
