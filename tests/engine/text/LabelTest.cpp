/*
 * Draws labels into a picture and compares the pixels with the shaped advances and with the sizes
 * and boxes that the label reports. The fixture's render puts the label's lower-left corner at
 * (10, 10), which is why 10 is added wherever a label position is compared with a pixel. Picture
 * rows count upwards, so a larger y is higher. The typing test goes another way: it runs a scene
 * in the director and lets actions on the letter nodes change what the label counts as visible.
 */
#include "engine/scene/Label.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_support::inkBox;
using testing_support::inkInColumn;
using testing_support::pixelAt;
using testing_support::renderNode;
using testing_support::Rgba;

namespace {
const std::string kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kChinese = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string kThai = "/usr/share/fonts/truetype/tlwg/Garuda.ttf";
constexpr Rgba kBlack{0, 0, 0, 255};

// Measures straight from the font, without a label, so that the label's own width has something
// independent of its layout to be checked against. The whole text is shaped at once, kerning
// included.
float shapedAdvance(const std::string& font, int size, const std::u32string& text) {
    float sum = 0;
    for (const ShapedGlyph& g : Font::get(font, size)->shape(text, 0, text.size()))
        sum += g.advance;
    return sum;
}

class LabelTest : public ::testing::Test {
protected:
    // Labels come from create autoreleased, so the references held by the pool are let go after
    // each test. A label pointer must not be kept beyond the test that made it.
    void TearDown() override { AutoreleasePool::instance().drain(); }
    // The label with its lower-left corner at (10, 10) of a 400 x 120 picture.
    Image render(Label* label) {
        // With the anchor at (0, 0) the position names the lower-left corner. Both settings stay
        // on the label after the call.
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(10, 10);
        return renderNode(label, 400, 120);
    }
};
} // namespace

TEST_F(LabelTest, EachFontFamilyDrawsGlyphsAsWideAsItsShapedAdvance) {
    struct Case {
        const char* name;
        std::string font;
        std::string text;
        std::u32string letters;
    };
    // Each text is given twice: as UTF-8 for the label and as UTF-32 for shaping and counting. The
    // two must spell the same letters, or the width and length checks compare different texts.
    const Case cases[] = {
        {"Latin", kLatin, "Kitchen 42", U"Kitchen 42"},
        {"Chinese", kChinese, "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", U"你好世界"},
        {"Thai", kThai, "\xE0\xB8\x99\xE0\xB9\x89\xE0\xB8\xB3\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88", U"น้ำที่"},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, c.font, 40);
        ASSERT_NE(label, nullptr) << c.name;
        const float advance = shapedAdvance(c.font, 40, c.letters);
        EXPECT_NEAR(label->getContentSize().width, advance, 1.0) << c.name;
        // The length is in letters, not bytes: the Thai text is 18 bytes long but has 6 letters,
        // tone marks counted.
        EXPECT_EQ(label->getStringLength(), int(c.letters.size())) << c.name;
        Image frame = render(label);
        auto ink = inkBox(frame, kBlack);
        ASSERT_FALSE(ink.empty()) << c.name;
        // The ink stays in the label's box and spans nearly all of its advance (side bearings apart).
        EXPECT_GE(ink.minX, 10 - 2) << c.name;
        // The few pixels of slack allow for antialiased edges and for advances that are not whole
        // numbers.
        EXPECT_LE(ink.maxX, 10 + int(std::ceil(advance)) + 2) << c.name;
        EXPECT_GT(ink.width(), advance * 0.8) << c.name;
        EXPECT_GE(ink.minY, 10 - 1) << c.name;
        EXPECT_LE(ink.maxY, 10 + int(label->getContentSize().height) + 1) << c.name;
    }
}

// The Thai tone mark sits above its consonant, not beside it: the two glyphs share columns.
TEST_F(LabelTest, ThaiMarksStackAboveTheirConsonant) {
    Label* consonant = Label::createWithTTF("\xE0\xB8\x97", kThai, 60);          // tho thahan
    Label* marked = Label::createWithTTF("\xE0\xB8\x97\xE0\xB9\x88", kThai, 60); // with mai ek
    // The mark has no advance, so it must not widen the label.
    EXPECT_FLOAT_EQ(marked->getContentSize().width, consonant->getContentSize().width);
    auto plain = inkBox(render(consonant), kBlack);
    auto stacked = inkBox(render(marked), kBlack);
    EXPECT_GT(stacked.maxY, plain.maxY + 3) << "the mark adds ink above";
    EXPECT_LE(stacked.maxX, plain.maxX + 2) << "and none to the right";
}

TEST_F(LabelTest, HiddenLettersLeaveGaps) {
    Label* label = Label::createWithTTF("HHHH", kLatin, 40);
    const float letter = shapedAdvance(kLatin, 40, U"H");
    label->setLetterVisible(1, false);
    EXPECT_FALSE(label->isLetterVisible(1));
    EXPECT_TRUE(label->isLetterVisible(2));
    Image frame = render(label);
    // All four letters are the same, so letter i is centred at i + 0.5 advances from the label's
    // left edge. With an advance of 30, letter 1 would be centred at 10 + 45 = 55.
    auto middleOf = [&](int i) { return 10 + int(letter * (float(i) + 0.5f)); };
    // The middle of an H has its bar; the stems are near the edges.
    int stemOf = 0, stemOfHidden = 0;
    // Adds up the ink over the hidden letter's whole cell, short of its edges so that a
    // neighbour's rim is not counted. For an advance of 30, dx runs from -14 to 14. Letter 0 goes
    // through the same sum to show that the scan does find ink.
    for (int dx = -int(letter / 2) + 1; dx < int(letter / 2); ++dx) {
        stemOf += inkInColumn(frame, middleOf(0) + dx, kBlack);
        stemOfHidden += inkInColumn(frame, middleOf(1) + dx, kBlack);
    }
    EXPECT_GT(stemOf, 40);
    EXPECT_EQ(stemOfHidden, 0);
    // Letter 2 is still found at its old place, so hiding letter 1 did not close the gap.
    EXPECT_GT(inkInColumn(frame, middleOf(2), kBlack), 0);
    label->setLetterVisible(1, true);
    label->setLetterVisible(99, false); // out of range: ignored
    // The same label is drawn again: the change of visibility takes effect in the next picture,
    // with no need to set the text anew.
    EXPECT_GT(inkInColumn(render(label), middleOf(1), kBlack), 0);
}

TEST_F(LabelTest, TextColourOutlineAndShadow) {
    Label* label = Label::createWithTTF("I", kLatin, 80);
    label->setTextColor(Color4B(247, 255, 242, 255));
    // A copy taken before the outline is enabled. The outline of 3 goes on every side, so both
    // width and height grow by 6.
    const Size plain = label->getContentSize();
    label->enableOutline(Color4B(160, 11, 11, 255), 3);
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 6, plain.height + 6));
    Image frame = render(label);
    auto ink = inkBox(frame, kBlack);
    ASSERT_FALSE(ink.empty());
    // Half the height keeps the samples on the stem, away from its outlined ends.
    const int midY = (ink.minY + ink.maxY) / 2;
    // Across the stem: outline, fill, outline.
    Rgba edge = pixelAt(frame, ink.minX + 1, midY);
    Rgba centre = pixelAt(frame, (ink.minX + ink.maxX) / 2, midY);
    EXPECT_NEAR(edge.r, 160, 30);
    EXPECT_LT(edge.g, 60);
    EXPECT_GT(centre.g, 230);

    Label* shadowed = Label::createWithTTF("I", kLatin, 80);
    shadowed->setTextColor(Color4B(255, 255, 255, 255));
    shadowed->enableShadow(Color4B(0, 0, 255, 255), Size(6, -6));
    Image withShadow = render(shadowed);
    // The ink box covers text and shadow together. The shadow is moved 6 to the right, so the last
    // columns are shadow alone, and 2 pixels in from the edge avoids its blended rim. White text
    // there would show as red 255.
    auto shadowInk = inkBox(withShadow, kBlack);
    Rgba rightOfStem = pixelAt(withShadow, shadowInk.maxX - 2, (shadowInk.minY + shadowInk.maxY) / 2);
    EXPECT_EQ(rightOfStem.b, 255);
    EXPECT_LT(rightOfStem.r, 40) << "the shadow shows right of the text";
}

TEST_F(LabelTest, MaxLineWidthAndAlignmentShapeTheBox) {
    Label* label = Label::createWithTTF("aaa bbb ccc", kLatin, 20);
    const float one = label->getContentSize().height;
    // Room for two words and a pixel for rounding, so only "ccc" wraps.
    label->setMaxLineWidth(shapedAdvance(kLatin, 20, U"aaa bbb") + 1);
    EXPECT_EQ(label->getStringNumLines(), 2u);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * one);
    label->setLineHeight(40);
    // Setting the line height lays the text out again at once: two lines of 40 make 80.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 80);
    // The new text is laid out under the same limits, and the line count and length follow it.
    label->setString("x");
    EXPECT_EQ(label->getStringNumLines(), 1u);
    EXPECT_EQ(label->getStringLength(), 1);
    EXPECT_EQ(Label::createWithTTF("x", "GameFonts/Missing.ttf", 20), nullptr);
}

// The story scene's typing: every letter hidden, then shown one after another by actions.
TEST_F(LabelTest, LettersTypeInThroughActionsOnTheirNodes) {
    Director* director = Director::getInstance();
    // The director is shared by the whole process, so it is reset before and after the test to
    // keep the scene and its actions from meeting another test.
    director->reset();
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("abcd", kLatin, 20);
    scene->addChild(label);
    director->runWithScene(scene);
    // A frame of zero length gets the scene going without using up any of the delays below.
    director->mainLoop(0);
    for (int i = 0; i < label->getStringLength(); ++i) {
        Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr);
        letter->setVisible(false);
        // Delays grow by 0.1 s a letter, so the letters appear at 0.1, 0.2, 0.3 and 0.4 s. The
        // nullptr ends the argument list of Sequence::create.
        letter->runAction(Sequence::create(DelayTime::create(0.1f * float(i + 1)), Show::create(), nullptr));
    }
    // Four letters have indices 0 to 3; one past the end gives null.
    EXPECT_EQ(label->getLetter(4), nullptr);
    auto shown = [&] {
        int count = 0;
        for (int i = 0; i < label->getStringLength(); ++i)
            count += label->isLetterVisible(i);
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // 13 frames are about 0.217 s: past the second delay and short of the third. The extra frame
    // keeps rounding in the summed steps from deciding the result.
    for (int frame = 0; frame < 13; ++frame)
        director->mainLoop(1.0f / 60); // 0.2 s and a frame
    EXPECT_EQ(shown(), 2);
    label->getLetter(3)->setOpacity(0);
    // 33 frames in all are 0.55 s, so all four Show actions have run. Letter 3 is still not
    // counted, because its opacity is 0.
    for (int frame = 0; frame < 20; ++frame)
        director->mainLoop(1.0f / 60);
    EXPECT_EQ(shown(), 3) << "a letter faded to nothing is not shown";
    label->setString("xy");
    EXPECT_EQ(shown(), 2) << "a new text starts fully shown";
    director->reset();
}

// The glyph box is where the drawn letters are: the ink of the drawn label, marks above and
// below the letters, the outline and the shadow included.
TEST_F(LabelTest, TheGlyphBoxIsWhereTheLettersInkIs) {
    struct Case {
        const char* name;
        std::string font;
        std::string text;
        int outline;
        bool shadow;
    };
    const Case cases[] = {
        {"Latin descenders", kLatin, "Day's Takings", 0, false},
        {"Latin outlined", kLatin, "Day's Takings", 3, false},
        {"Latin shadowed", kLatin, "Shop", 0, true},
        // สรุปยอดวันนี้: a vowel below (ุ) and marks above (ั ี ้)
        {"Thai marks", kThai,
         "\xE0\xB8\xAA\xE0\xB8\xA3\xE0\xB8\xB8\xE0\xB8\x9B\xE0\xB8\xA2\xE0\xB8\xAD\xE0\xB8\x94\xE0\xB8\xA7"
         "\xE0\xB8\xB1\xE0\xB8\x99\xE0\xB8\x99\xE0\xB8\xB5\xE0\xB9\x89",
         2, true},
        {"Chinese", kChinese, "\xE4\xBB\x8A\xE6\x97\xA5\xE7\xBB\x93\xE7\xAE\x97", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithTTF(c.text, c.font, 40);
        ASSERT_NE(label, nullptr);
        if (c.outline > 0)
            label->enableOutline(Color4B(255, 255, 255, 255), c.outline);
        if (c.shadow)
            label->enableShadow(Color4B(200, 200, 200, 255), Size(3, -3));
        // The box is in the label's own coordinates, so it can be read before render moves the
        // label.
        const Rect box = label->getGlyphBox();
        const testing_support::InkBox ink = inkBox(render(label), kBlack);
        ASSERT_FALSE(ink.empty());
        // The ink lies inside the glyph pictures; their edges hold little more than the
        // antialiased rim.
        EXPECT_NEAR(box.minX() + 10, ink.minX, 2);
        // The box ends at an edge, the ink at its last inked column, hence the + 1: a box from 0
        // to 20 drawn at 10 covers columns 10 to 29, and 29 + 1 = 20 + 10.
        EXPECT_NEAR(box.maxX() + 10, ink.maxX + 1, 2);
        EXPECT_NEAR(box.minY() + 10, ink.minY, 2);
        EXPECT_NEAR(box.maxY() + 10, ink.maxY + 1, 2);
    }
    // A space has an advance but no picture, so it adds nothing to the box.
    EXPECT_EQ(Label::createWithTTF(" ", kLatin, 40)->getGlyphBox().size.width, 0);
}
