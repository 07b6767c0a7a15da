// Texts on buttons and panels, and the button touch convention played with real touches.
#include "UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/ui/Button.h"
#include "support/RenderCapture.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/PublicDataGame.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Puts buttons, captions and labels built by GameControl on the fixture's root_ and reads back
// their colour, position, outline and font. The touch tests send harness touches at world
// coordinates and check after each one the tint of the button and its children, grey while pressed
// and white otherwise, along with the action count and the audio log. The last part renders a
// button to a picture and measures how strongly its amount text contrasts with the button's face.
// The tests share one set-up, which loads the frames and sets language 2 before any button is
// made.
const Color3B kGrey{166, 166, 166};
const Color3B kWhite{255, 255, 255};

class GameControlButtonsTest : public UiFixture {
protected:
    // The base set-up has to come first. Language 2 is part of the expected numbers: some helpers
    // place text slightly higher in it, so a test that needs another language sets its own.
    void SetUp() override {
        UiFixture::SetUp();
        loadPublicFrames();
        setLanguage(2);
    }

    // A green button at the screen's centre whose handler follows the convention; ended
    // touches count as actions.
    ui::Button* conventionButton() {
        // The tests press at {640, 360}, so the button's position and their touch coordinates must
        // change together.
        ui::Button* button =
            GameControl::AddGeneralButton("PublicRes/Btn_Green_Com.png", root_, 1, {640, 360}, false);
        // This caption is the button's one child, and it lets the colour checks cover the text as
        // well as the face.
        GameControl::CreateAddButtonText(button, 0, "Text_Ok_Lang_%d");
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) {
            auto* b = static_cast<ui::Button*>(sender);
            // False means the convention has dealt with the event and there is no action to run.
            // Over a press, three moves and a release it lets one event through; a cancelled press
            // lets none through.
            if (!GameControl::FollowPressConvention(b, type))
                return;
            // The second argument asks for the click sound and the third is the enabled state left
            // behind, so one completed press leaves this button disabled.
            GameControl::BtnEndedSetParameter(b, true, false);
            GameControl::ButtonChangeColourTextPost(false, b);
            ++actions_;
        });
        return button;
    }

    // Checks the children too, because a press tints the caption with the face. With no children
    // the loop checks nothing, so a caller that cares about the caption first asserts the child
    // count.
    static void expectColour(ui::Button* button, const Color3B& colour, const char* when) {
        EXPECT_EQ(button->getColor(), colour) << when;
        for (Node* child : button->getChildren())
            EXPECT_EQ(child->getColor(), colour) << when;
    }

    // Starts at zero in each test, since GoogleTest builds a new fixture object for every one.
    int actions_ = 0;
};

TEST_F(GameControlButtonsTest, DraggingOutOfTheBoxTurnsWhiteAndBackInTurnsGrey) {
    ui::Button* button = conventionButton();
    ASSERT_EQ(button->getChildrenCount(), 1u);
    // The button is centred on x 640 and unscaled, so its right edge lies at 640 + halfWidth. The
    // moves below stop 2 units inside that edge and 20 beyond it.
    const float halfWidth = button->getContentSize().width / 2;

    harness().touchDown(1, {640, 360});
    expectColour(button, kGrey, "pressed");
    harness().touchMove(1, {640 + halfWidth - 2, 360});
    expectColour(button, kGrey, "inside");
    harness().touchMove(1, {640 + halfWidth + 20, 360});
    expectColour(button, kWhite, "dragged out");
    // The finger has not been lifted since the first touch, so coming back inside must resume the
    // same press and still allow the action on release.
    harness().touchMove(1, {640, 362});
    expectColour(button, kGrey, "dragged back in");
    harness().touchUp(1, {640, 362});
    expectColour(button, kWhite, "released");
    EXPECT_EQ(actions_, 1);
    EXPECT_FALSE(button->isEnabled());
    // Exactly one sound for the whole gesture: leaving the box and returning adds none.
    EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/ButtonSound.ogg"), 1u);
}

TEST_F(GameControlButtonsTest, ACancelledPressTurnsWhiteWithoutTheAction) {
    ui::Button* button = conventionButton();
    harness().touchDown(1, {640, 360});
    expectColour(button, kGrey, "pressed");
    harness().touchCancel(1, {640, 360});
    expectColour(button, kWhite, "cancelled");
    EXPECT_EQ(actions_, 0);
    // Still enabled, because the handler returned before BtnEndedSetParameter, the call that would
    // have disabled it.
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(GameControlButtonsTest, TheWorldBoxCountsForAScaledButtonInAMovedParent) {
    Node* panel = Node::create();
    panel->setPosition(200, 0);
    root_->addChild(panel);
    // Local x 440 in a panel moved by 200 is world x 640. A check that used the local box or
    // ignored the scale of 2 would put the edges elsewhere and fail the moves below.
    ui::Button* button =
        GameControl::AddGeneralButton("PublicRes/Btn_Green_Com.png", panel, 1, {440, 360}, 2.0f, false);
    // Reacts to the press and the moves alone, so the tint during the drag comes from
    // ButtonFollowTouch and not from the full convention.
    button->addTouchEventListener([](Ref* sender, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::BEGAN)
            GameControl::ButtonChangeColourTextPost(true, static_cast<ui::Button*>(sender));
        if (type == ui::Widget::TouchEventType::MOVED)
            GameControl::ButtonFollowTouch(static_cast<ui::Button*>(sender));
    });
    // The content size leaves out the scale, so half the drawn width is width / 2 * 2, the content
    // width itself. Content 100 wide reaches 100 units to each side of the centre.
    const float halfWidth = button->getContentSize().width; // scaled by 2
    harness().touchDown(1, {640, 360});
    harness().touchMove(1, {640 + halfWidth - 2, 360});
    EXPECT_EQ(button->getColor(), kGrey);
    harness().touchMove(1, {640 + halfWidth + 2, 360});
    EXPECT_EQ(button->getColor(), kWhite);
}

TEST_F(GameControlButtonsTest, ButtonTextsTakeTheColoursOfTheirType) {
    // Indexed by the text type, so the order of the entries matters.
    const Color4B outlines[] = {{40, 122, 40, 255}, {0, 88, 191, 255}, {160, 11, 11, 255}, {146, 66, 0, 255}};
    for (int type = 0; type < 4; ++type) {
        ui::Button* button =
            GameControl::AddGeneralButton("PublicRes/Btn_Green_Com.png", root_, 1, {0, 0}, false);
        Label* label = GameControl::CreateAddButtonText(button, type, "Text_Ok_Lang_%d");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), button);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        // The place and size used when the caller passes none; the call after the loop passes
        // both, with a plain node as parent.
        EXPECT_EQ(label->getPosition(), Vec2(132, 64));
        EXPECT_EQ(label->getFontSize(), 46);
        EXPECT_EQ(label->getTextColor(), Color4B(247, 255, 242, 255));
        EXPECT_EQ(label->getOutlineColor(), outlines[type]) << type;
        EXPECT_EQ(label->getOutlineWidth(), 3);
        EXPECT_FALSE(label->getString().empty());
    }
    Label* placed = GameControl::CreateAddButtonText(root_, 1, "Text_Ok_Lang_%d", {10, 20}, 30);
    EXPECT_EQ(placed->getPosition(), Vec2(10, 20));
    EXPECT_EQ(placed->getFontSize(), 30);
}

TEST_F(GameControlButtonsTest, ShadowedTextsAndTitles) {
    Node* green = GameControl::CreateButtonCharNode(root_, 0, "Text_Ok_Lang_%d", 36, {5, 6});
    EXPECT_EQ(green->getParent(), root_);
    EXPECT_EQ(green->getLocalZOrder(), 2);
    ASSERT_EQ(green->getChildrenCount(), 1u);
    // The helper returns a wrapper node and the label is its child. The given position is applied
    // to the label, not to the wrapper.
    auto* text = static_cast<Label*>(green->getChildren()[0]);
    EXPECT_EQ(text->getPosition(), Vec2(5, 6));
    EXPECT_EQ(text->getTextColor(), Color4B(255, 248, 235, 255));
    EXPECT_TRUE(text->isShadowed());

    Label* title = GameControl::CreatePlankNameNode("Setting_Name_Lang_%d", root_, {300, 400}, 50);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getParent(), root_);
    EXPECT_EQ(title->getLocalZOrder(), 2);
    EXPECT_EQ(title->getTextColor(), Color4B(255, 192, 77, 255));
    EXPECT_TRUE(title->isShadowed());
    EXPECT_FALSE(title->getString().empty());
}

TEST_F(GameControlButtonsTest, PressedLabelSinksByItsOffset) {
    ui::Button* button =
        GameControl::AddGeneralButton("PublicRes/Btn_Green_Com.png", root_, 1, {0, 0}, false);
    Label* label = GameControl::GetNumLabel("12", "Fonts_Sea", 30);
    button->addChild(label);
    // The label starts at y 0, so an offset of -4 puts it at -4 while pressed. The release call
    // passes the same offset and brings it back to 0.
    GameControl::ButtonChangeColourTextPost(true, button, label, -4);
    EXPECT_EQ(button->getColor(), kGrey);
    EXPECT_EQ(label->getColor(), kGrey);
    EXPECT_FLOAT_EQ(label->getPositionY(), -4);
    GameControl::ButtonChangeColourTextPost(false, button, label, -4);
    EXPECT_EQ(label->getColor(), kWhite);
    EXPECT_FLOAT_EQ(label->getPositionY(), 0);
}

TEST_F(GameControlButtonsTest, EndedParametersPlayTheSoundOnlyWhenAsked) {
    ui::Button* button =
        GameControl::AddGeneralButton("PublicRes/Btn_Green_Com.png", root_, 1, {0, 0}, false);
    GameControl::BtnEndedSetParameter(button, false, false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(audio_->count("playEffect"), 0u);
    GameControl::BtnEndedSetParameter(button, true, true);
    EXPECT_TRUE(button->isEnabled());
    // The log adds up over both calls, so a total of one also shows that the first call stayed
    // silent.
    EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/ButtonSound.ogg"), 1u);
}

TEST_F(GameControlButtonsTest, TextsAddedToAParentSitOneUnitHigherInLanguageTwo) {
    for (int language : {0, 1, 2, 3}) {
        setLanguage(language);
        Label* label = GameControl::GetNumLabel("x", "Fonts_Sea", 20);
        GameControl::SetLablePostColorShadow(root_, label, {100, 200}, Color4B(1, 2, 3, 255));
        EXPECT_EQ(label->getParent(), root_);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        // The requested height is 200; language 2 gives 201 and the other three keep 200.
        EXPECT_EQ(label->getPosition(), Vec2(100, language == 2 ? 201 : 200)) << language;
        EXPECT_EQ(label->getTextColor(), Color4B(1, 2, 3, 255));

        Label* outlined = GameControl::GetNumLabel("y", "Fonts_Sea", 20);
        GameControl::SetLablePostColorShadow(root_, outlined, {100, 200}, Color4B(1, 2, 3, 255),
                                             Color4B(4, 5, 6, 255), 2);
        EXPECT_EQ(outlined->getPosition(), Vec2(100, language == 2 ? 201 : 200)) << language;
        EXPECT_EQ(outlined->getOutlineWidth(), 2);

        // A label placed without a parent is not lifted.
        GameControl::SetLablePostColorShadow(label, {7, 8}, Color4B(9, 9, 9, 255));
        EXPECT_EQ(label->getPosition(), Vec2(7, 8)) << language;
    }
}

TEST_F(GameControlButtonsTest, NumberLabelsInANamedFont) {
    Label* number = GameControl::GetNumLabel(1234, "Fonts_tha", 28);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "1234");
    // The font name becomes a path: Fonts_tha is looked up as GameFonts/Fonts_tha.ttf.
    EXPECT_EQ(number->getFontFile(), "GameFonts/Fonts_tha.ttf");
    Label* placed = GameControl::GetNumLabel("5", root_, {1, 2}, "Fonts_Sea", 20, Color4B(10, 20, 30, 255),
                                             Color4B(0, 0, 0, 255), 2);
    EXPECT_EQ(placed->getParent(), root_);
    EXPECT_EQ(placed->getLocalZOrder(), 2);
    EXPECT_EQ(placed->getPosition(), Vec2(1, 2));
    EXPECT_EQ(placed->getOutlineWidth(), 2);

    // A font that cannot be read gives the text in the common font.
    Label* fallback = GameControl::GetNumLabel("7", "No_Such_Font", 20);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getFontFile(), "GameFonts/Fonts_Sea.ttf");
}

TEST_F(GameControlButtonsTest, InformationAndFreeTexts) {
    Label* info = GameControl::CreateLabelUtilsInfo("Pay_WaitHint_Language_%d", 2, root_, 5, {640, 360}, 60,
                                                    0, 0, TextHAlignment::Center, 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getParent(), root_);
    EXPECT_EQ(info->getLocalZOrder(), 5);
    EXPECT_EQ(info->getTextColor(), Color4B(255, 240, 225, 255));
    EXPECT_TRUE(info->isShadowed());
    EXPECT_EQ(info->getMaxLineWidth(), 0);
    EXPECT_FLOAT_EQ(info->getAdditionalKerning(), 0);

    // The four trailing values arrive as maximum line width 200, line height 40, right alignment
    // and kerning 3. The label above passes 0 for width and kerning and reads back 0 for both.
    Label* wrapped = GameControl::CreateLabelUtilsInfo("Pay_WaitHint_Language_%d", 2, root_, 5, {0, 0}, 30,
                                                       200, 40, TextHAlignment::Right, 3);
    EXPECT_EQ(wrapped->getMaxLineWidth(), 200);
    EXPECT_FLOAT_EQ(wrapped->getLineHeight(), 40);
    EXPECT_FLOAT_EQ(wrapped->getAdditionalKerning(), 3);
    EXPECT_EQ(wrapped->getHorizontalAlignment(), TextHAlignment::Right);

    Label* free = GameControl::CreateLableAddText("Need_More_Money_Lang_%d", DataGame::LabelKind_Brown, root_,
                                                  {100, 100}, 30, 4, 0, 0);
    ASSERT_NE(free, nullptr);
    // Asked for y 100 and placed at 102 under the fixture's language 2.
    EXPECT_EQ(free->getPosition(), Vec2(100, 102));
    EXPECT_EQ(free->getLocalZOrder(), 4);
    EXPECT_EQ(free->getTextColor(), Color4B(159, 71, 2, 255));
    EXPECT_FALSE(free->isOutlined());
    EXPECT_EQ(free->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_FALSE(free->getString().empty());
}

} // namespace

namespace {

// The relative luminance of a colour and the contrast of two (1 to 21), as the web's
// accessibility guidelines measure them.
double luminance(const testing_support::Rgba& c) {
    // Turns an 8-bit channel into linear light: 0 gives 0, 255 gives 1, and 128 (s about 0.502)
    // gives about 0.216. Values up to 10 take the straight part of the curve, higher ones the
    // power.
    auto channel = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast(const testing_support::Rgba& a, const testing_support::Rgba& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21 and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ButtonTextContrast : public GameControlButtonsTest {
protected:
    // The strongest contrast between the button's face and the pixels of its amount text: how
    // well the text's outline stands out of the button.
    double amountContrast(int colourType) {
        // Indexed by colourType without a range check, so the argument must be 0 to 3 and the
        // pictures must keep the order of the button colour values.
        static const char* pictures[] = {"PublicRes/Btn_Green_Com.png", "PublicRes/Btn_Blue_Com.png",
                                         "PublicRes/Btn_Red_Com.png", "PublicRes/Btn_Yellow_Com.png"};
        ui::Button* button = GameControl::AddGeneralButton(pictures[colourType], root_, 1, {640, 360}, false);
        Label* amount = GameControl::GetNumLabel("-$50", "Fonts_Sea", 46);
        GameControl::CreateAddNodeColorText(button, amount, colourType, GameControl::kButtonTextPosition);
        // World positions are used below as pixel positions unchanged, so the picture needs one
        // pixel per scene unit.
        const Image picture = testing_support::renderNode(root_, 1280, 720);
        const Rect box = amount->getBoundingBox();
        // The amount's box is in the button's coordinates, so both corners are converted to world
        // space before pixels are read.
        const Vec2 low = button->convertToWorldSpace(box.origin);
        const Vec2 high = button->convertToWorldSpace(box.origin + Vec2(box.size.width, box.size.height));
        const Rect face = button->getBoundingBox();
        // Samples the face 12% in from the left at half height, beside the centred text. On a face
        // 200 wide that is 24 pixels from the edge.
        const testing_support::Rgba faceColour =
            testing_support::pixelAt(picture, static_cast<int>(face.origin.x + face.size.width * 0.12f),
                                     static_cast<int>(face.origin.y + face.size.height * 0.5f));
        // 1 is the lowest contrast there is, so an empty text box also returns 1. Taking the
        // maximum lets the outline or fill decide, while face pixels inside the box add nothing.
        double best = 1;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                best = std::max(best, contrast(testing_support::pixelAt(picture, x, y), faceColour));
        // Clears the button so that the next call renders its own alone; button and amount must
        // not be used after this.
        root_->removeAllChildren();
        return best;
    }
};

// An amount on a yellow button (the story's "pay" choice) reads as well as on any other colour.
TEST_F(ButtonTextContrast, AnAmountOnAYellowButtonStandsOutAsOnTheOthers) {
    // 21 is the highest possible contrast, so the first measured colour replaces it. The loop
    // keeps the weakest of the three: 6, 5 and 4 would leave 4 for yellow to reach.
    double others = 21;
    for (int colour :
         {PublicDataGame::BtnColor_Green, PublicDataGame::BtnColor_Blue, PublicDataGame::BtnColor_Red})
        others = std::min(others, amountContrast(colour));
    EXPECT_GE(amountContrast(PublicDataGame::BtnColor_Yellow), others);
    // A fixed floor, so the test also fails if all four colours become hard to read together. On a
    // face of luminance 0.55, a darker outline needs 0.15 or less: 0.60 / 0.20 = 3.
    EXPECT_GE(amountContrast(PublicDataGame::BtnColor_Yellow), 3.0);
}

} // namespace
