// GameControl buttons: buttons from one or two pictures, the coloured texts that sit on them,
// and the touch convention every button handler of the game follows: grey while held over the
// button, white when dragged off or cancelled, and on release the screen's own ended step:
//
//     button->addTouchEventListener([](Ref* sender, Widget::TouchEventType type) {
//         auto* button = static_cast<ui::Button*>(sender);
//         if (!GameControl::FollowPressConvention(button, type))
//             return;
//         GameControl::BtnEndedSetParameter(button, true, false);
//         GameControl::ButtonChangeColourTextPost(false, button);
//         /* the button's action */
//     });
//
// A picture that cannot be found falls back to "bai.png" (logged), so a button always exists.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ui/Button.h"

#include <string>

namespace GameControl {

// The default place of a text on a button, and its font size.
inline constexpr engine::Vec2 kButtonTextPosition{132, 64};
inline constexpr int kButtonTextFontSize = 46;

// One picture for the normal, pressed and disabled looks, from a file (fromFile) or a sprite
// frame; added to parent at z (parent may be null), placed and scaled.
engine::ui::Button* AddGeneralButton(const std::string& picture, engine::Node* parent, int z,
                                     const engine::Vec2& position, bool fromFile);
engine::ui::Button* AddGeneralButton(const std::string& picture, engine::Node* parent, int z,
                                     const engine::Vec2& position, float scale, bool fromFile);
// Normal and pressed pictures; the disabled look is the normal picture.
engine::ui::Button* AddGeneralButtonCom(const std::string& normal, const std::string& pressed,
                                        engine::Node* parent, int z, const engine::Vec2& position,
                                        float scale, bool fromFile);
// An empty node added to parent at z 2 holding the frame's sprite at z 2 at the position.
engine::Node* AddTrueButtonSpriteWith(engine::Node* parent, const std::string& spriteFrame,
                                      const engine::Vec2& position);

// The text of a "SelvaGame" key on a button in the colours of its colour type, at (132, 64) in
// size 46, or at the position and size given. Returns the label (null without a font).
engine::Label* CreateAddButtonText(engine::Node* button, int colourType, const std::string& keyFormat);
engine::Label* CreateAddButtonText(engine::Node* button, int colourType, const std::string& keyFormat,
                                   const engine::Vec2& position, int fontSize);
// Sets a title on the name plank of its titled window picture (WindowTitlePlank): its letters,
// marks above and below them too, centred on the plank's height and narrowed when taller than
// the plank's inside. The title keeps its x.
void SetTitleOnPlank(engine::Label* title, const engine::Node* window);
// The label added to node at z 2, placed, with the text colour and outline of the colour type.
void CreateAddNodeColorText(engine::Node* node, engine::Label* label, int colourType,
                            const engine::Vec2& position);
// An empty node added to the button at z 2, holding the shadowed text of a "SelvaGame" key
// (green shadow for type 0, grey for type 4); returns the node.
engine::Node* CreateButtonCharNode(engine::Node* button, int colourType, const std::string& keyFormat,
                                   int fontSize, const engine::Vec2& position);
// A window title of a "SelvaGame" key added to parent at z 2; returns the label.
engine::Label* CreatePlankNameNode(const std::string& keyFormat, engine::Node* parent,
                                   const engine::Vec2& position, int fontSize);

// Pressed: the button and each of its direct children turn grey; released: white.
void ButtonChangeColourTextPost(bool pressed, engine::Node* button);
// Pressed: the button and the label (cascading to the label's children) turn grey and the
// label's y becomes offset; released: white and y 0.
void ButtonChangeColourTextPost(bool pressed, engine::Node* button, engine::Label* label, int offset);
// The moved step of the convention: grey while the touch lies inside the button's box in world
// space, white outside.
void ButtonFollowTouch(engine::ui::Widget* button);
// The began, moved and cancelled steps of the convention; true only when the touch ended, where
// the handler does its ended step with its own values and then the button's action.
bool FollowPressConvention(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type);
// The ended step: the button sound when sound is set; the button enabled or disabled.
void BtnEndedSetParameter(engine::ui::Widget* button, bool sound, bool enabled);

} // namespace GameControl
