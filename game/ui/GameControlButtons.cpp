/*
 * Builds the game's buttons, puts texts and titles on them, and gives them their look during a
 * touch. The creation functions resolve a picture first and then share one placing step, while the
 * text functions take a label from the text tables and add colour, outline or shadow. Touch
 * handling keeps no state here: each phase recolours the button and its direct children at once. A
 * handler passes every touch event to FollowPressConvention and goes on only when it returns true.
 * It must then turn the button white itself, since the ended phase changes no colour.
 */
#include "ui/GameControlButtons.h"
#include "ui/WindowTitlePlank.h"

#include "ui/BuilderColours.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlText.h"
#include "ui/McAudio.h"
#include "ui/PictureFallback.h"
#include "ui/PublicDataGame.h"
#include "ui/TextTables.h"

using namespace engine;

namespace {

constexpr int kTextZOrder = 2;

Label* mainTableLabel(const std::string& keyFormat, int fontSize) {
    return GameControl::GetLabelUtilsNameNoXml(fontSize, keyFormat, TextTables::kNoId, TextTables::kNoId,
                                               TextTables::kNoId);
}

ui::TextureResType resType(bool fromFile) {
    return fromFile ? ui::TextureResType::Local : ui::TextureResType::Plist;
}

// A null button passes through as null, so the creation functions need no check of their own. With
// a null parent the button is still placed and scaled, and the caller has to attach it.
ui::Button* placeButton(ui::Button* button, Node* parent, int z, const Vec2& position, float scale) {
    if (!button)
        return nullptr;
    if (parent)
        parent->addChild(button, z);
    button->setPosition(position);
    button->setScale(scale);
    return button;
}

Color3B pressColour(bool pressed) {
    return pressed ? BuilderColours::kPressedGrey : BuilderColours::kReleasedWhite;
}

// The node's box in world space, axis-aligned.
Rect worldBox(const Node* node) {
    const Size size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}

} // namespace

ui::Button* GameControl::AddGeneralButton(const std::string& picture, Node* parent, int z,
                                          const Vec2& position, bool fromFile) {
    return AddGeneralButton(picture, parent, z, position, 1.0f, fromFile);
}

ui::Button* GameControl::AddGeneralButton(const std::string& picture, Node* parent, int z,
                                          const Vec2& position, float scale, bool fromFile) {
    PictureSource source = FindPictureOrFallback(picture, fromFile);
    // The texture type comes from the source that was found, not from the argument, because the
    // name and its kind must match.
    ui::Button* button = ui::Button::create(source.name, source.name, source.name, resType(source.fromFile));
    return placeButton(button, parent, z, position, scale);
}

ui::Button* GameControl::AddGeneralButtonCom(const std::string& normal, const std::string& pressed,
                                             Node* parent, int z, const Vec2& position, float scale,
                                             bool fromFile) {
    PictureSource normalSource = FindPictureOrFallback(normal, fromFile);
    PictureSource pressedSource = FindPictureOrFallback(pressed, fromFile);
    // Button::create takes one texture type for all its pictures, but the two sources may differ
    // in kind, for example when only one of them fell back. The pressed picture is therefore left
    // empty here and loaded below with its own type.
    ui::Button* button =
        ui::Button::create(normalSource.name, "", normalSource.name, resType(normalSource.fromFile));
    if (button)
        button->loadTexturePressed(pressedSource.name, resType(pressedSource.fromFile));
    return placeButton(button, parent, z, position, scale);
}

Node* GameControl::AddTrueButtonSpriteWith(Node* parent, const std::string& spriteFrame,
                                           const Vec2& position) {
    Node* holder = Node::create();
    if (parent)
        parent->addChild(holder, kTextZOrder);
    CreateSpriteWith(spriteFrame, holder, kTextZOrder, position, 1.0f, Vec2(0.5f, 0.5f));
    return holder;
}

Label* GameControl::CreateAddButtonText(Node* button, int colourType, const std::string& keyFormat) {
    return CreateAddButtonText(button, colourType, keyFormat, kButtonTextPosition, kButtonTextFontSize);
}

Label* GameControl::CreateAddButtonText(Node* button, int colourType, const std::string& keyFormat,
                                        const Vec2& position, int fontSize) {
    Label* label = mainTableLabel(keyFormat, fontSize);
    // A null label is ignored there, so without a font the button stays bare and the caller gets
    // null.
    CreateAddNodeColorText(button, label, colourType, position);
    return label;
}

void GameControl::CreateAddNodeColorText(Node* node, Label* label, int colourType, const Vec2& position) {
    if (!label)
        return;
    if (node)
        node->addChild(label, kTextZOrder);
    label->setPosition(position);
    label->setTextColor(BuilderColours::kButtonTextColour);
    // A colour type outside 0..3 gives no outline, but the text still gets its light colour.
    if (auto outline = BuilderColours::ButtonOutlineColour(colourType))
        label->enableOutline(*outline, BuilderColours::kButtonOutlineWidth);
}

Node* GameControl::CreateButtonCharNode(Node* button, int colourType, const std::string& keyFormat,
                                        int fontSize, const Vec2& position) {
    // The holder is returned even when no label could be made, so a non-null result does not prove
    // that there is a text.
    Node* holder = Node::create();
    if (button)
        button->addChild(holder, kTextZOrder);
    if (Label* label = mainTableLabel(keyFormat, fontSize)) {
        holder->addChild(label, kTextZOrder);
        label->setPosition(position);
        label->setTextColor(BuilderColours::kCharNodeTextColour);
        // Every type other than green gets the grey shadow, blue, red and yellow included.
        const Color4B shadow = colourType == PublicDataGame::BtnColor_Green
                                   ? BuilderColours::kCharNodeGreenShadow
                                   : BuilderColours::kCharNodeGrayShadow;
        label->enableShadow(shadow, BuilderColours::kCharNodeShadowOffset, 0);
    }
    return holder;
}

Label* GameControl::CreatePlankNameNode(const std::string& keyFormat, Node* parent, const Vec2& position,
                                        int fontSize) {
    Label* label = mainTableLabel(keyFormat, fontSize);
    if (!label)
        return nullptr;
    label->setTextColor(BuilderColours::kPlankTextColour);
    label->enableShadow(BuilderColours::kPlankShadow, BuilderColours::kPlankShadowOffset, 0);
    label->setPosition(position);
    if (parent)
        parent->addChild(label, kTextZOrder);
    return label;
}

// The y is computed from the window's content height, so the title must be a direct child of the
// window, or of a node that shares its origin and scale. Any scale set on the title before is
// overwritten.
void GameControl::SetTitleOnPlank(Label* title, const Node* window) {
    if (!title || !window)
        return;
    const Rect letters = title->getGlyphBox();
    // An empty text has no letter height, and the division below needs one above zero.
    if (letters.size.height <= 0)
        return;
    const float inside = WindowTitlePlank::kHeight - 2 * WindowTitlePlank::kRim;
    // Capped at 1, so small letters are never enlarged. With an inside of 60, letters 80 high get
    // 0.75 and letters 40 high stay at 1.
    const float scale = std::min(1.0f, inside / letters.size.height);
    title->setScale(scale);
    const float plankMiddle =
        window->getContentSize().height - WindowTitlePlank::kTopMargin - WindowTitlePlank::kHeight / 2;
    // The distance from the title's anchor to the middle of its letters, before scaling. Scaling
    // happens around the anchor, so the distance shrinks with it: content height 100, anchor 0.5
    // and letters centred at 54 give 4, and at scale 0.75 the title sits 3 below the plank's
    // middle.
    const float lettersMiddle = letters.midY() - title->getContentSize().height * title->getAnchorPoint().y;
    title->setPositionY(plankMiddle - lettersMiddle * scale);
}

void GameControl::ButtonChangeColourTextPost(bool pressed, Node* button) {
    if (!button)
        return;
    const Color3B colour = pressColour(pressed);
    button->setColor(colour);
    // Only direct children are visited; whether deeper nodes follow depends on the colour
    // cascading of the child above them.
    for (Node* child : button->getChildren())
        child->setColor(colour);
}

// Release puts the label at y 0 rather than at its earlier place, so this form suits only labels
// that rest at y 0. A label placed at kButtonTextPosition would drop from 64 to 0.
void GameControl::ButtonChangeColourTextPost(bool pressed, Node* button, Label* label, int offset) {
    const Color3B colour = pressColour(pressed);
    if (button)
        button->setColor(colour);
    if (!label)
        return;
    label->setCascadeColorEnabled(true);
    label->setColor(colour);
    label->setPositionY(pressed ? float(offset) : 0.0f);
}

void GameControl::ButtonFollowTouch(ui::Widget* button) {
    if (!button)
        return;
    // The touch position is compared in world space, so the button's parents may be moved or
    // scaled. Dragging back onto the button turns it grey again.
    ButtonChangeColourTextPost(worldBox(button).containsPoint(button->getTouchMovePosition()), button);
}

bool GameControl::FollowPressConvention(ui::Widget* button, ui::Widget::TouchEventType type) {
    switch (type) {
    case ui::Widget::TouchEventType::BEGAN:
        ButtonChangeColourTextPost(true, button);
        return false;
    case ui::Widget::TouchEventType::MOVED:
        ButtonFollowTouch(button);
        return false;
    case ui::Widget::TouchEventType::CANCELED:
        ButtonChangeColourTextPost(false, button);
        return false;
    case ui::Widget::TouchEventType::ENDED:
        // The button is still grey at this point, and the caller restores white after its ended
        // step.
        return true;
    }
    return false;
}

// The sound does not depend on the button, so it plays for a null one too. Passing enabled as
// false keeps a second tap from running the action again until something enables the button.
void GameControl::BtnEndedSetParameter(ui::Widget* button, bool sound, bool enabled) {
    if (sound)
        McAudio::playEffect(McAudio::kButtonSound);
    if (button)
        button->setEnabled(enabled);
}
