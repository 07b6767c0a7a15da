/*
 * Turns node file XML into a NodeFileDescription by recursive descent over a pugixml tree.
 * parseNodeFile loads the XML and calls parseDocument, which reads the animations and hands the
 * root node to NodeParser; that walks nodes, tracks and keys and passes attribute texts to the
 * small value readers. Faults in the content leave by a thrown ParseError, so code after a check
 * may rely on the value, and a half-filled description is dropped on the way out. The duration and
 * the check of names come last, because they need the whole tree.
 */
#include "engine/studio/NodeFileParser.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <set>

namespace engine {

namespace {

constexpr const char* kFormat = "selvarine-node-1";

// Thrown inside the parser only, caught by parseNodeFile: it keeps the many small checks short.
struct ParseError {
    std::string message;
};

// Being noreturn lets callers such as parseBool and parseInterpolation end on it without returning
// a value.
[[noreturn]] void fail(const pugi::xml_node& at, const std::string& message) {
    throw ParseError{"<" + std::string(at.name()) + "> at offset " + std::to_string(at.offset_debug()) +
                     ": " + message};
}

// Takes the whole text or fails. from_chars stops at the first character it cannot use, so "12px"
// leaves end short of the text's end and is refused. It skips no spaces and takes no leading plus
// sign, and an empty text is an error.
float parseFloat(const pugi::xml_node& at, const char* what, std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which would spread through positions and interpolated
    // values, so isfinite turns them away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail(at, std::string(what) + ": not a number: \"" + std::string(text) + "\"");
    return value;
}

// lo and hi are inclusive and must fit an int, since the long is narrowed at the end. With 0..255,
// "255" passes while "256", "-1" and "1.5" fail, the last because reading stops at the point.
int parseInt(const pugi::xml_node& at, const char* what, std::string_view text, long lo, long hi) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        fail(at, std::string(what) + ": not an integer in " + std::to_string(lo) + ".." + std::to_string(hi) +
                     ": \"" + std::string(text) + "\"");
    return static_cast<int>(value);
}

bool parseBool(const pugi::xml_node& at, const char* what, std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    fail(at, std::string(what) + ": expected true or false");
}

// "a,b" or "a,b,c": exactly `count` numbers separated by commas, spaces allowed around them.
std::vector<float> parseList(const pugi::xml_node& at, const char* what, std::string_view text,
                             size_t count) {
    std::vector<float> values;
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        // Tested before parsing, so "1,2,3" with a count of 2 stops at the third part and the
        // vector never grows past count. An empty text still yields one empty part, which
        // parseFloat refuses.
        if (values.size() == count)
            fail(at, std::string(what) + ": expected " + std::to_string(count) + " comma-separated numbers");
        values.push_back(parseFloat(at, what, part));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() != count)
        fail(at, std::string(what) + ": expected " + std::to_string(count) + " comma-separated numbers");
    return values;
}

// Channels go through the float list, so "255, 128, 0" works with its spaces, while "12.5" fails
// the floor test. The range test must come before the casts, as converting a float that uint8_t
// cannot hold is undefined.
Color3B parseColor(const pugi::xml_node& at, const char* what, std::string_view text) {
    std::vector<float> v = parseList(at, what, text, 3);
    for (float c : v)
        if (c < 0 || c > 255 || c != std::floor(c))
            fail(at, std::string(what) + ": channels are integers 0..255");
    return Color3B(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]));
}

// Every attribute of an element must be one it may carry, so that typos are caught.
void checkAttributes(const pugi::xml_node& at, std::initializer_list<const char*> allowed) {
    // Names are compared exactly, so "flipx" is refused where flipX is allowed. An attribute that
    // a reader newly supports must also be added to its list here, or files using it are rejected.
    for (const pugi::xml_attribute& attribute : at.attributes()) {
        bool known = false;
        for (const char* name : allowed)
            known = known || std::strcmp(attribute.name(), name) == 0;
        if (!known)
            fail(at, std::string("unknown attribute \"") + attribute.name() + "\"");
    }
}

// An absent attribute reads as empty text, just like one given as ""; callers that must tell them
// apart ask has first. The view points into the XML document, so values to keep are copied into
// strings.
std::string_view attr(const pugi::xml_node& at, const char* name) {
    return at.attribute(name).as_string();
}
// For a pugixml attribute, empty means that it does not exist, not that its text is empty, so
// name="" counts as present.
bool has(const pugi::xml_node& at, const char* name) {
    return !at.attribute(name).empty();
}

std::string_view required(const pugi::xml_node& at, const char* name) {
    if (!has(at, name))
        fail(at, std::string("missing attribute \"") + name + "\"");
    return attr(at, name);
}

// Optional attributes: the value is left as it is when the attribute is absent.
void readFloat(const pugi::xml_node& at, const char* name, float& value) {
    if (has(at, name))
        value = parseFloat(at, name, attr(at, name));
}

void readBool(const pugi::xml_node& at, const char* name, bool& value) {
    if (has(at, name))
        value = parseBool(at, name, attr(at, name));
}

Interpolation parseInterpolation(const pugi::xml_node& at) {
    if (!has(at, "interpolation"))
        return Interpolation::Linear;
    std::string_view text = attr(at, "interpolation");
    if (text == "linear")
        return Interpolation::Linear;
    if (text == "step")
        return Interpolation::Step;
    if (text == "easeIn")
        return Interpolation::EaseIn;
    if (text == "easeOut")
        return Interpolation::EaseOut;
    if (text == "easeInOut")
        return Interpolation::EaseInOut;
    fail(at, "interpolation: expected linear, step, easeIn, easeOut or easeInOut");
}

// Matching against trackPropertyName keeps the spelling in one place. A new property must be added
// to this list and to parseKeyValue before files can use it.
TrackProperty parseProperty(const pugi::xml_node& at) {
    std::string_view text = required(at, "property");
    for (TrackProperty p :
         {TrackProperty::Position, TrackProperty::Scale, TrackProperty::Rotation, TrackProperty::Opacity,
          TrackProperty::Visible, TrackProperty::Color, TrackProperty::Picture})
        if (text == trackPropertyName(p))
            return p;
    fail(at, "unknown property \"" + std::string(text) + "\"");
}

// Picture keys pass true and must name a picture; sprite elements pass false and may have none,
// which gives a default PictureRef.
PictureRef parsePicture(const pugi::xml_node& at, bool requiredHere) {
    if (has(at, "spriteFrame") && has(at, "file"))
        fail(at, "give either spriteFrame or file, not both");
    if (has(at, "spriteFrame"))
        return {PictureRef::Source::Frame, std::string(attr(at, "spriteFrame"))};
    if (has(at, "file"))
        return {PictureRef::Source::File, std::string(attr(at, "file"))};
    if (requiredHere)
        fail(at, "missing attribute \"spriteFrame\" or \"file\"");
    return {};
}

// The property fixes the type returned: Vec2 for position and scale, float for rotation and
// opacity, then bool, Color3B and PictureRef. applyValue in Timeline unpacks the variant by the
// same pairing, so the two must change together. The lists include frame and interpolation because
// parseTrack reads those from the same element.
KeyValue parseKeyValue(const pugi::xml_node& key, TrackProperty property) {
    switch (property) {
    case TrackProperty::Position:
        checkAttributes(key, {"frame", "interpolation", "x", "y"});
        return Vec2(parseFloat(key, "x", required(key, "x")), parseFloat(key, "y", required(key, "y")));
    case TrackProperty::Scale:
        checkAttributes(key, {"frame", "interpolation", "value", "x", "y"});
        if (has(key, "value")) {
            float s = parseFloat(key, "value", attr(key, "value"));
            if (has(key, "x") || has(key, "y"))
                fail(key, "give either value or x and y");
            // One value serves both axes, so 1.5 becomes (1.5, 1.5) and scale keys have a single
            // form from here on.
            return Vec2(s, s);
        }
        return Vec2(parseFloat(key, "x", required(key, "x")), parseFloat(key, "y", required(key, "y")));
    case TrackProperty::Rotation:
        checkAttributes(key, {"frame", "interpolation", "value"});
        return parseFloat(key, "value", required(key, "value"));
    case TrackProperty::Opacity: {
        checkAttributes(key, {"frame", "interpolation", "value"});
        float v = parseFloat(key, "value", required(key, "value"));
        if (v < 0 || v > 255)
            fail(key, "opacity is 0..255");
        // Stays a float, unlike a node's own opacity, so fractions are kept until applyValue
        // rounds.
        return v;
    }
    case TrackProperty::Visible:
        checkAttributes(key, {"frame", "interpolation", "value"});
        return parseBool(key, "value", required(key, "value"));
    case TrackProperty::Color:
        checkAttributes(key, {"frame", "interpolation", "value"});
        return parseColor(key, "value", required(key, "value"));
    case TrackProperty::Picture:
        checkAttributes(key, {"frame", "interpolation", "spriteFrame", "file"});
        return parsePicture(key, true);
    }
    fail(key, "unknown property");
}

Track parseTrack(const pugi::xml_node& element, TrackProperty property, int& lastFrame) {
    checkAttributes(element, {"property"});
    Track track;
    track.property = property;
    for (const pugi::xml_node& key : element.children()) {
        // The children of an element include text nodes, so text between the keys is passed over,
        // not reported.
        if (key.type() != pugi::node_element)
            continue;
        if (std::strcmp(key.name(), "key") != 0)
            fail(key, "only <key> elements belong in a <track>");
        Keyframe frame;
        frame.frame = parseInt(key, "frame", required(key, "frame"), 0, kNodeFileMaxFrame);
        // Strict order also rules out two keys on one frame: after frame 10, both 10 and 8 fail.
        // The first key has no predecessor, and back on an empty vector is undefined.
        if (!track.keys.empty() && frame.frame <= track.keys.back().frame)
            fail(key, "keys must come in increasing frame order");
        frame.interpolation = parseInterpolation(key);
        frame.value = parseKeyValue(key, track.property);
        lastFrame = std::max(lastFrame, frame.frame);
        track.keys.push_back(std::move(frame));
    }
    if (track.keys.empty())
        fail(element, "a track needs at least one key");
    return track;
}

// parseDocument makes one of these per file and uses it for the whole tree, so the node limit and
// the highest frame cover all branches together.
struct NodeParser {
    int nodeCount = 0;
    int lastFrame = 0;

    static bool isNodeElement(const pugi::xml_node& e) {
        return std::strcmp(e.name(), "node") == 0 || std::strcmp(e.name(), "sprite") == 0 ||
               std::strcmp(e.name(), "label") == 0;
    }

    void parseCommon(const pugi::xml_node& e, NodeFileNode& node) {
        node.name = attr(e, "name");
        if (has(e, "tag"))
            node.tag = parseInt(e, "tag", attr(e, "tag"), -1, 1 << 30);
        if (has(e, "z"))
            node.zOrder = parseInt(e, "z", attr(e, "z"), -(1 << 20), 1 << 20);
        if (has(e, "x"))
            node.position.x = parseFloat(e, "x", attr(e, "x"));
        if (has(e, "y"))
            node.position.y = parseFloat(e, "y", attr(e, "y"));
        if (has(e, "anchor")) {
            std::vector<float> a = parseList(e, "anchor", attr(e, "anchor"), 2);
            node.anchor = Vec2(a[0], a[1]);
        }
        // scale sets both axes and excludes the single ones, so the result cannot depend on the
        // order of reading. scaleX alone leaves scaleY at its default of 1.
        if (has(e, "scale")) {
            if (has(e, "scaleX") || has(e, "scaleY"))
                fail(e, "give either scale or scaleX/scaleY");
            node.scaleX = node.scaleY = parseFloat(e, "scale", attr(e, "scale"));
        }
        readFloat(e, "scaleX", node.scaleX);
        readFloat(e, "scaleY", node.scaleY);
        readFloat(e, "rotation", node.rotation);
        if (has(e, "opacity"))
            node.opacity = static_cast<uint8_t>(parseInt(e, "opacity", attr(e, "opacity"), 0, 255));
        readBool(e, "visible", node.visible);
        if (has(e, "color"))
            node.color = parseColor(e, "color", attr(e, "color"));
        readBool(e, "cascadeOpacity", node.cascadeOpacity);
        readBool(e, "cascadeColor", node.cascadeColor);
    }

    // Checks the attributes for the node's kind, so each list must also name those that
    // parseCommon reads. An attribute of another kind, such as fontSize on a sprite, is a fault.
    void parseKindSpecific(const pugi::xml_node& e, NodeFileNode& node) {
        switch (node.kind) {
        case NodeFileNode::Kind::Node:
            checkAttributes(e,
                            {"name", "tag", "z", "x", "y", "anchor", "scale", "scaleX", "scaleY", "rotation",
                             "opacity", "visible", "color", "cascadeOpacity", "cascadeColor", "size"});
            if (has(e, "size")) {
                std::vector<float> s = parseList(e, "size", attr(e, "size"), 2);
                if (s[0] < 0 || s[1] < 0)
                    fail(e, "size: negative");
                node.contentSize = Size(s[0], s[1]);
            }
            break;
        case NodeFileNode::Kind::Sprite:
            checkAttributes(
                e,
                {"name",         "tag",         "z",        "x",       "y",       "anchor", "scale",
                 "scaleX",       "scaleY",      "rotation", "opacity", "visible", "color",  "cascadeOpacity",
                 "cascadeColor", "spriteFrame", "file",     "flipX",   "flipY",   "blend"});
            node.picture = parsePicture(e, false);
            readBool(e, "flipX", node.flipX);
            readBool(e, "flipY", node.flipY);
            if (has(e, "blend")) {
                std::string_view blend = attr(e, "blend");
                if (blend != "alpha" && blend != "additive")
                    fail(e, "blend: expected alpha or additive");
                node.additive = blend == "additive";
            }
            break;
        case NodeFileNode::Kind::Label:
            checkAttributes(e, {"name", "tag", "z", "x", "y", "anchor", "scale", "scaleX", "scaleY",
                                "rotation", "opacity", "visible", "color", "cascadeOpacity", "cascadeColor",
                                "text", "font", "fontSize"});
            node.text = attr(e, "text");
            node.font = required(e, "font");
            if (has(e, "fontSize"))
                node.fontSize = parseFloat(e, "fontSize", attr(e, "fontSize"));
            if (node.fontSize <= 0 || node.fontSize > 1000)
                fail(e, "fontSize: out of range");
            break;
        }
    }

    // Reads an element and all nodes below it. Depth is 0 for the root and grows by one per level,
    // so with the limit of 32 a node may have at most 32 ancestors.
    NodeFileNode parseNode(const pugi::xml_node& e, int depth) {
        // Both limits are tested before any child is entered, which bounds the recursion here and
        // in later walks such as isAnimated.
        if (depth > kNodeFileMaxDepth)
            fail(e, "nodes nested too deeply");
        if (++nodeCount > kNodeFileMaxNodes)
            fail(e, "too many nodes");
        NodeFileNode node;
        if (std::strcmp(e.name(), "sprite") == 0)
            node.kind = NodeFileNode::Kind::Sprite;
        if (std::strcmp(e.name(), "label") == 0)
            node.kind = NodeFileNode::Kind::Label;
        parseKindSpecific(e, node);
        parseCommon(e, node);
        for (const pugi::xml_node& child : e.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::strcmp(child.name(), "track") == 0) {
                const TrackProperty property = parseProperty(child);
                for (const Track& other : node.tracks)
                    if (other.property == property)
                        fail(child, "a node has one track per property");
                if (property == TrackProperty::Picture && node.kind != NodeFileNode::Kind::Sprite)
                    fail(child, "only sprites have a picture track");
                node.tracks.push_back(parseTrack(child, property, lastFrame));
            } else if (isNodeElement(child)) {
                node.children.push_back(parseNode(child, depth + 1));
            } else {
                fail(child, "unknown element");
            }
        }
        return node;
    }
};

// Timelines find their nodes by the path of names from the root, so every node on the way to
// an animated node needs a name of its own among its siblings.
void checkAnimatedNamesUnique(const NodeFileNode& node, const std::string& path) {
    std::set<std::string> seen;
    for (const NodeFileNode& child : node.children) {
        // Timeline does not descend into children without tracks in or below them, so these may
        // stay nameless.
        if (!child.isAnimated())
            continue;
        if (child.name.empty())
            throw ParseError{"an animated node (or a parent of one) under \"" + path + "\" has no name"};
        // insert reports false for a name already in the set. Each call has its own set, so the
        // same name may appear under different parents.
        if (!seen.insert(child.name).second)
            throw ParseError{"two animated nodes named \"" + child.name + "\" under \"" + path + "\""};
        checkAnimatedNamesUnique(child, path + "/" + child.name);
    }
}

// Animations and the root node may come in any order, so what depends on the highest frame waits
// until the loop is over.
NodeFileDescription parseDocument(const pugi::xml_node& root) {
    if (std::strcmp(root.name(), "nodefile") != 0)
        throw ParseError{"the root element must be <nodefile>"};
    checkAttributes(root, {"format", "frames"});
    if (attr(root, "format") != kFormat)
        fail(root, std::string("format must be \"") + kFormat + "\"");
    NodeFileDescription file;
    NodeParser nodes;
    bool haveRoot = false;
    for (const pugi::xml_node& e : root.children()) {
        if (e.type() != pugi::node_element)
            continue;
        if (std::strcmp(e.name(), "animation") == 0) {
            checkAttributes(e, {"name", "start", "end"});
            AnimationInfo info;
            info.name = required(e, "name");
            info.startIndex = parseInt(e, "start", required(e, "start"), 0, kNodeFileMaxFrame);
            info.endIndex = parseInt(e, "end", required(e, "end"), 0, kNodeFileMaxFrame);
            // required only demands that the attribute is there, so name="" gets as far as this
            // test.
            if (info.name.empty())
                fail(e, "empty animation name");
            if (info.endIndex < info.startIndex)
                fail(e, "end before start");
            if (file.findAnimation(info.name))
                fail(e, "animation \"" + info.name + "\" given twice");
            // Animation ends count like keys: keys up to frame 90 and an animation ending at 120
            // give 120.
            nodes.lastFrame = std::max(nodes.lastFrame, info.endIndex);
            file.animations.push_back(std::move(info));
        } else if (NodeParser::isNodeElement(e)) {
            if (haveRoot)
                fail(e, "a node file has one root node");
            file.root = nodes.parseNode(e, 0);
            haveRoot = true;
        } else {
            fail(e, "unknown element");
        }
    }
    if (!haveRoot)
        fail(root, "no root node");
    // The frames attribute may lengthen the timeline but not cut it: with a highest frame of 120,
    // "150" gives 150, "100" fails, and leaving it out gives 120.
    file.duration = nodes.lastFrame;
    if (has(root, "frames")) {
        file.duration = parseInt(root, "frames", attr(root, "frames"), 0, kNodeFileMaxFrame);
        if (file.duration < nodes.lastFrame)
            fail(root, "frames is " + std::to_string(file.duration) + " but keys or animations reach frame " +
                           std::to_string(nodes.lastFrame));
    }
    // Needs the finished tree, since isAnimated looks at tracks further down. The root's own name
    // is not checked, because Timeline binds the root straight to its target.
    checkAnimatedNamesUnique(file.root, file.root.name);
    return file;
}

} // namespace

// load_buffer parses a copy of the text and the result holds its own strings, so neither the text
// nor the document has to outlive the call.
NodeFileParseResult parseNodeFile(std::string_view text) {
    pugi::xml_document document;
    pugi::xml_parse_result xml = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!xml)
        return {std::nullopt, std::string("not well-formed XML: ") + xml.description() + " at offset " +
                                  std::to_string(xml.offset)};
    try {
        return {parseDocument(document.document_element()), {}};
    } catch (const ParseError& error) {
        // Only ParseError becomes a message; other exceptions, such as a failed allocation, go on
        // to the caller.
        return {std::nullopt, error.message};
    }
}

} // namespace engine
