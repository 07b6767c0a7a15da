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

std::optional<Value> readDictionaryEntryFromFile(std::string_view name, std::string_view key) {
    auto bytes = readDictionaryFile(name);
    if (!bytes)
        return std::nullopt;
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
