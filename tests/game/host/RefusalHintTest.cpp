// The refusal hint of a purchase the player cannot pay: its sound, text, place and colours.
#include "HostFixture.h"

#include "data/PublicDataBase.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "host/GameControlHost.h"

using namespace engine;

namespace {

// Asks for the hint with each value of its flag, then checks the sound, the label added to the
// running scene, and the label's removal.
class RefusalHintTest : public HostFixture {};

TEST_F(RefusalHintTest, NotEnoughMoneyOrDecorationsFloatsAboveTheCentre) {
    PublicDataBase.LanguageId = 2;
    struct Case {
        bool money;
        const char* text;
    } cases[] = {{true, "Not enough money"}, {false, "Decorate more first"}};
    for (const Case& c : cases) {
        startScreen(kScreen);
        // Emptied for each case, so the count of one below can't include the sound of the case
        // before.
        audio_->clearCalls();
        GameControl::NeedMoreMoneyHintText(c.money);
        EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/ClickFoodError.ogg"), 1u);
        Label* hint = nullptr;
        // The call hands back no label, so the hint is looked up by type among the scene's direct
        // children.
        for (Node* child : harness_->runningScene()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child))
                hint = label;
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getString(), c.text);
        EXPECT_EQ(hint->getLocalZOrder(), 100);
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_EQ(hint->getPosition(), Vec2(visible.width / 2, visible.height / 2 + 100));
        EXPECT_EQ(hint->getTextColor(), Color4B(255, 247, 247, 255));
        // The hint has to leave by itself: after 1.25 seconds no label remains directly under the
        // scene.
        harness_->advance(1.25f);
        for (Node* child : harness_->runningScene()->getChildren())
            EXPECT_EQ(dynamic_cast<Label*>(child), nullptr);
    }
}

} // namespace
