/*
 * Walks a node tree depth first and appends its JSON to one string that is passed by reference
 * through the whole recursion. Text goes through an escaping writer and floats through a number
 * writer, so a quote in a name or a NaN position does not break the syntax. What differs between
 * node classes comes from each node's describe call.
 */
#include "engine/scene/SceneGraphDump.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

void appendString(std::string& out, const std::string& text) {
    out += '"';
    // Reading the bytes as unsigned matters: as a signed char, a UTF-8 byte of 0x80 or more would
    // be negative, pass the c < 0x20 test and be escaped.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c); // UTF-8 passes through
            }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, float value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    // Nine significant digits are enough to read the same float back, so 0.1f is written as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    out += text;
}

void appendNode(std::string& out, const Node& node, int depth) {
    NodeDescription description;
    node.describe(description);
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent + "{\"class\": ";
    appendString(out, description.className);
    out += ", \"tag\": " + std::to_string(node.getTag()) + ", \"name\": ";
    appendString(out, node.getName());
    out += ", \"position\": [";
    appendNumber(out, node.getPositionX());
    out += ", ";
    appendNumber(out, node.getPositionY());
    const Size& size = node.getContentSize();
    Rect box = node.getNodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
    out += "], \"worldBox\": [";
    appendNumber(out, box.origin.x);
    out += ", ";
    appendNumber(out, box.origin.y);
    out += ", ";
    appendNumber(out, box.size.width);
    out += ", ";
    appendNumber(out, box.size.height);
    out += "], \"visible\": ";
    out += node.isVisible() ? "true" : "false";
    out += ", \"opacity\": " + std::to_string(node.getOpacity());
    if (description.text) {
        out += ", \"text\": ";
        appendString(out, *description.text);
    }
    if (description.picture) {
        out += ", \"picture\": ";
        appendString(out, *description.picture);
    }
    out += ", \"children\": [";
    const auto& children = node.getChildren();
    if (!children.empty()) {
        out += '\n';
        for (size_t i = 0; i < children.size(); ++i) {
            appendNode(out, *children[i], depth + 1);
            // JSON allows no comma after the last element, so with three children only the first
            // two get one.
            out += i + 1 < children.size() ? ",\n" : "\n";
        }
        out += indent;
    }
    out += "]}";
}

} // namespace

std::string dumpSceneGraphJson(const Node* root) {
    if (!root)
        return "null\n";
    std::string out;
    appendNode(out, *root, 0);
    out += '\n';
    return out;
}

} // namespace engine
