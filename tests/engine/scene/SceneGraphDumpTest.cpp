// The JSON form of the scene graph that --dump-tree writes.
#include "support/Harness.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneGraphDump.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Stands in for the drawing branch's labels and sprites.
struct Described : Node {
    void describe(NodeDescription& d) const override {
        d.className = "Label";
        // Mixes a tab, quotes, a three-byte UTF-8 character and a control byte. The dump must
        // escape all of these except the UTF-8 character, whose bytes pass through unchanged.
        d.text = "Tab\tand \"quote\" \xe4\xbd\xa0\x01";
        d.picture = "PublicRes/Btn_Green_Com.png";
    }
};

// The label's corner in its parent is (1.5 - 5, 0 - 2.5) = (-3.5, -2.5). Doubled and moved by
// (100, 200) this gives the world box corner (93, 195) with size 20x10, while "position" stays in
// the parent's coordinates.
TEST(SceneGraphDump, WritesEveryFieldWithWorldBoxesAndEscapedText) {
    HeadlessHarness harness;
    Node* root = Node::create();
    root->setPosition(100, 200);
    root->setScale(2);
    auto* label = makeAutoreleased<Described>();
    label->setContentSize({10, 5});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(1.5f, 0);
    label->setTag(530);
    label->setName("hint");
    // An invisible node is still written, with its flag set to false.
    label->setVisible(false);
    label->setOpacity(17);
    root->addChild(label);
    // Added last but listed first, as children are dumped in z-order.
    root->addChild(Node::create(), -1);

    std::string json = dumpSceneGraphJson(root);
    EXPECT_EQ(
        json,
        "{\"class\": \"Node\", \"tag\": -1, \"name\": \"\", \"position\": [100, 200], \"worldBox\": [100, "
        "200, 0, 0], "
        "\"visible\": true, \"opacity\": 255, \"children\": [\n"
        "  {\"class\": \"Node\", \"tag\": -1, \"name\": \"\", \"position\": [0, 0], \"worldBox\": [100, 200, "
        "0, 0], "
        "\"visible\": true, \"opacity\": 255, \"children\": []},\n"
        "  {\"class\": \"Label\", \"tag\": 530, \"name\": \"hint\", \"position\": [1.5, 0], \"worldBox\": "
        "[93, 195, 20, 10], "
        "\"visible\": false, \"opacity\": 17, \"text\": \"Tab\\tand \\\"quote\\\" \xe4\xbd\xa0\\u0001\", "
        "\"picture\": \"PublicRes/Btn_Green_Com.png\", \"children\": []}\n"
        "]}\n");
    // A missing root still gives valid JSON.
    EXPECT_EQ(dumpSceneGraphJson(nullptr), "null\n");
}

} // namespace
