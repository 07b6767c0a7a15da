/*
 * Feeds node file texts from memory to parseNodeFile and checks both outcomes: a filled
 * description, or no description and an error that says what is wrong. One larger sample covers
 * reading of the tree, attributes, tracks and animations, and a short one covers the default
 * duration. A table of malformed texts is run as one test per row, each looking for a fragment of
 * the expected message. The nesting limit has its own test because its text is built in a loop.
 */
#include "engine/studio/NodeFileParser.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The test below finds nodes, tracks and keys by index, so their order here matters: Lid, Caption
// and Pic are children 0, 1 and 2 of Root. Lid carries nearly every common attribute, while Deep
// has a picture track that mixes both kinds of source.
const char* kRiceLike = R"(<?xml version="1.0"?>
<nodefile format="selvarine-node-1" frames="90">
  <animation name="Cook" start="35" end="65"/>
  <animation name="Vanish" start="66" end="90"/>
  <node name="Root">
    <node name="Lid" tag="111" x="1.5" y="-2" anchor="0.5,0" z="3" scaleX="0.9" scaleY="1.1"
          rotation="-5" opacity="200" visible="false" color="255, 128, 0" size="120,60">
      <sprite name="Top" tag="51" file="Pics/Top.png" blend="additive" flipX="true"/>
      <track property="position">
        <key frame="0" x="0" y="40" interpolation="easeOut"/>
        <key frame="35" x="0" y="0"/>
      </track>
      <track property="visible"><key frame="0" value="true"/></track>
    </node>
    <label name="Caption" font="GameFonts/Fonts_Sea.ttf" fontSize="30" text="Hi"/>
    <sprite name="Pic" spriteFrame="Sheet/Pic.png">
      <sprite name="Deep">
        <track property="picture"><key frame="0" spriteFrame="Sheet/A.png"/><key frame="10" file="B.png"/></track>
      </sprite>
    </sprite>
  </node>
</nodefile>)";

} // namespace

TEST(NodeFileParser, ReadsTreeAttributesTracksAndAnimations) {
    NodeFileParseResult result = parseNodeFile(kRiceLike);
    // The description is dereferenced next, so the test must stop here if parsing failed, and it
    // prints the parser's message as the reason.
    ASSERT_TRUE(result.description) << result.error;
    const NodeFileDescription& file = *result.description;
    // This comes from the frames attribute, though the last animation also ends at 90. What
    // happens without the attribute is tested separately below.
    EXPECT_EQ(file.duration, 90);
    ASSERT_EQ(file.animations.size(), 2u);
    ASSERT_NE(file.findAnimation("Vanish"), nullptr);
    EXPECT_EQ(file.findAnimation("Vanish")->startIndex, 66);
    EXPECT_EQ(file.findAnimation("Cook")->endIndex, 65);
    EXPECT_EQ(file.findAnimation("Missing"), nullptr);

    // The sizes of children and tracks are asserted before they are indexed, since reading past
    // the end of a vector with [] is undefined.
    ASSERT_EQ(file.root.children.size(), 3u);
    const NodeFileNode& lid = file.root.children[0];
    EXPECT_EQ(lid.name, "Lid");
    EXPECT_EQ(lid.tag, 111);
    EXPECT_EQ(lid.zOrder, 3);
    // 1.5, -2 and 0.5 have exact binary forms and can be compared with ==. 0.9 and 1.1 have none,
    // so the scales below use the float comparison with its small tolerance.
    EXPECT_EQ(lid.position, Vec2(1.5f, -2));
    EXPECT_EQ(lid.anchor, Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(lid.scaleX, 0.9f);
    EXPECT_FLOAT_EQ(lid.scaleY, 1.1f);
    EXPECT_FLOAT_EQ(lid.rotation, -5);
    EXPECT_EQ(lid.opacity, 200);
    EXPECT_FALSE(lid.visible);
    EXPECT_EQ(lid.color, Color3B(255, 128, 0));
    EXPECT_EQ(lid.contentSize, Size(120, 60));
    ASSERT_EQ(lid.tracks.size(), 2u);
    EXPECT_EQ(lid.tracks[0].property, TrackProperty::Position);
    EXPECT_EQ(lid.tracks[0].keys[0].interpolation, Interpolation::EaseOut);
    // std::get throws if the variant holds another type, so this also checks that a position key
    // is stored as a Vec2.
    EXPECT_EQ(std::get<Vec2>(lid.tracks[0].keys[1].value), Vec2(0, 0));

    const NodeFileNode& top = lid.children.at(0);
    EXPECT_EQ(top.kind, NodeFileNode::Kind::Sprite);
    EXPECT_EQ(top.tag, 51);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(top.picture, (PictureRef{PictureRef::Source::File, "Pics/Top.png"}));
    EXPECT_TRUE(top.additive);
    EXPECT_TRUE(top.flipX);

    const NodeFileNode& label = file.root.children[1];
    EXPECT_EQ(label.kind, NodeFileNode::Kind::Label);
    EXPECT_EQ(label.text, "Hi");
    EXPECT_FLOAT_EQ(label.fontSize, 30);

    const NodeFileNode& deep = file.root.children[2].children.at(0);
    // The attribute decides the source: spriteFrame names a frame in a sheet, file names a picture
    // file. Keys of one track may differ in this, as Deep's two keys do.
    EXPECT_EQ(file.root.children[2].picture.source, PictureRef::Source::Frame);
    EXPECT_EQ(std::get<PictureRef>(deep.tracks.at(0).keys[0].value).source, PictureRef::Source::Frame);
    EXPECT_EQ(std::get<PictureRef>(deep.tracks.at(0).keys[1].value).name, "B.png");
}

TEST(NodeFileParser, DurationDefaultsToTheLastKeyOrAnimationEnd) {
    auto result =
        parseNodeFile(R"(<nodefile format="selvarine-node-1"><animation name="a" start="0" end="12"/>
        <node name="r"><node name="c"><track property="rotation"><key frame="20" value="3"/></track></node></node>
        </nodefile>)");
    ASSERT_TRUE(result.description) << result.error;
    // The larger of the two ends wins: the animation stops at 12 but the last key is at 20. That
    // key sits on a nested node, so the whole tree has to be searched.
    EXPECT_EQ(result.description->duration, 20);
}

// One text that must be refused. The what field also becomes the test's name, and errorPart is
// only a fragment, so the rest of the message may be reworded freely.
struct MalformedCase {
    const char* what;
    const char* text;
    const char* errorPart;
};

class NodeFileParserRejects : public ::testing::TestWithParam<MalformedCase> {};

// Both halves matter: a refused file must leave no description behind, and its message must point
// to the mistake that the row is about.
TEST_P(NodeFileParserRejects, WithAMessage) {
    NodeFileParseResult result = parseNodeFile(GetParam().text);
    EXPECT_FALSE(result.description);
    EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
}

// The pieces are joined as adjacent string literals, so body has to be a literal itself. NF("")
// gives a valid root element with nothing in it.
#define NF(body) "<nodefile format=\"selvarine-node-1\">" body "</nodefile>"

// Several rows sit right at a limit. Two keys both at frame 5 are refused, so key frames must
// strictly increase. An animation from 5 to 4 is refused for ending before it starts, and
// frames="3" is refused when an animation reaches frame 4. A colour needs exactly three numbers,
// so two and four both fail. "1.5px" shows that a number must fill the whole attribute, and "inf"
// that it must be finite.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeFileParserRejects,
    ::testing::Values(
        MalformedCase{"empty", "", "XML"}, MalformedCase{"truncated", "<nodefile format=", "XML"},
        MalformedCase{"binary", "\x01\x02\xff<<", "XML"},
        MalformedCase{"wrong root", "<plist/>", "root element"},
        MalformedCase{"wrong format", "<nodefile format=\"x\"><node/></nodefile>", "format"},
        MalformedCase{"no root node", NF(""), "no root node"},
        MalformedCase{"two roots", NF("<node/><node/>"), "one root"},
        MalformedCase{"unknown element", NF("<node><bone/></node>"), "unknown element"},
        MalformedCase{"unknown attribute", NF("<node posX=\"1\"/>"), "unknown attribute"},
        MalformedCase{"bad number", NF("<node x=\"1.5px\"/>"), "not a number"},
        MalformedCase{"infinite number", NF("<node x=\"inf\"/>"), "not a number"},
        MalformedCase{"opacity range", NF("<node opacity=\"300\"/>"), "0..255"},
        MalformedCase{"colour arity", NF("<node color=\"1,2\"/>"), "3 comma-separated"},
        MalformedCase{"colour too long", NF("<node color=\"1,2,3,4\"/>"), "3 comma-separated"},
        MalformedCase{"bad bool", NF("<node visible=\"yes\"/>"), "true or false"},
        MalformedCase{"keys out of order",
                      NF("<node><node name=\"a\"><track property=\"rotation\"><key frame=\"5\" value=\"0\"/>"
                         "<key frame=\"5\" value=\"1\"/></track></node></node>"),
                      "increasing"},
        MalformedCase{"negative frame",
                      NF("<node><node name=\"a\"><track property=\"rotation\"><key frame=\"-1\" value=\"0\"/>"
                         "</track></node></node>"),
                      "frame"},
        MalformedCase{"empty track", NF("<node><node name=\"a\"><track property=\"opacity\"/></node></node>"),
                      "at least one key"},
        MalformedCase{"unknown property",
                      NF("<node><track property=\"skew\"><key frame=\"0\"/></track></node>"),
                      "unknown property"},
        MalformedCase{"picture on a plain node",
                      NF("<node><track property=\"picture\"><key frame=\"0\" file=\"a\"/></track></node>"),
                      "only sprites"},
        MalformedCase{"two tracks of one property",
                      NF("<node><track property=\"opacity\"><key frame=\"0\" value=\"1\"/></track>"
                         "<track property=\"opacity\"><key frame=\"1\" value=\"1\"/></track></node>"),
                      "one track per property"},
        MalformedCase{
            "unnamed animated node",
            NF("<node><node><track property=\"opacity\"><key frame=\"0\" value=\"1\"/></track></node>"
               "</node>"),
            "no name"},
        MalformedCase{"ambiguous animated names",
                      NF("<node><node name=\"a\"><track property=\"opacity\"><key frame=\"0\" value=\"1\"/>"
                         "</track></node><node name=\"a\"><track property=\"opacity\"><key frame=\"0\" "
                         "value=\"1\"/></track></node></node>"),
                      "two animated nodes"},
        MalformedCase{"animation end before start",
                      NF("<animation name=\"a\" start=\"5\" end=\"4\"/><node/>"), "end before start"},
        MalformedCase{"duplicate animation",
                      NF("<animation name=\"a\" start=\"0\" end=\"4\"/><animation name=\"a\" start=\"0\" "
                         "end=\"4\"/><node/>"),
                      "given twice"},
        MalformedCase{"frames too small",
                      "<nodefile format=\"selvarine-node-1\" frames=\"3\"><animation name=\"a\" start=\"0\" "
                      "end=\"4\"/><node/></nodefile>",
                      "reach frame 4"},
        MalformedCase{"label without font", NF("<label text=\"x\"/>"), "font"},
        MalformedCase{"both picture sources", NF("<sprite spriteFrame=\"a\" file=\"b\"/>"),
                      "either spriteFrame or file"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "wrong root"
        // becomes wrong_root. Two rows must not end up with the same name after the replacement.
        std::string name = info.param.what;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The text goes two levels past the limit and closes each element it opens, so it is well-formed
// XML and only its depth can be refused. Using the constant keeps the test valid if the limit
// changes.
TEST(NodeFileParser, RejectsNestingBeyondTheDepthLimit) {
    std::string text = "<nodefile format=\"selvarine-node-1\">";
    for (int i = 0; i < kNodeFileMaxDepth + 2; ++i)
        text += "<node>";
    for (int i = 0; i < kNodeFileMaxDepth + 2; ++i)
        text += "</node>";
    text += "</nodefile>";
    NodeFileParseResult result = parseNodeFile(text);
    EXPECT_FALSE(result.description);
    EXPECT_NE(result.error.find("too deeply"), std::string::npos);
}
