// GameControl sprites and effects: sprites from files or sprite frames that never fail (a
// missing picture gives a sprite of "bai.png", logged with the missing name, still placed,
// scaled and attached), grey tinting of whole subtrees, progress timers, the bounce of a
// progress bar and the celebration particle of a cleared item.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace GameControl {

// The picture every missing file or frame falls back to.
inline constexpr const char* kFallbackPicture = "bai.png";

// The sprite of a file, added to parent at z (parent may be null: not attached); the anchor is
// set when it is not the centre; placed; scaled uniformly or by (width, height).
engine::Sprite* CreateSprite(const std::string& file, engine::Node* parent, int z,
                             const engine::Vec2& position, float scale, const engine::Vec2& anchor);
engine::Sprite* CreateSprite(const std::string& file, engine::Node* parent, int z,
                             const engine::Vec2& position, const engine::Size& scale,
                             const engine::Vec2& anchor);
// The same from a sprite frame.
engine::Sprite* CreateSpriteWith(const std::string& spriteFrame, engine::Node* parent, int z,
                                 const engine::Vec2& position, float scale, const engine::Vec2& anchor);
engine::Sprite* CreateSpriteWith(const std::string& spriteFrame, engine::Node* parent, int z,
                                 const engine::Vec2& position, const engine::Size& scale,
                                 const engine::Vec2& anchor);
// The sprite of a file or frame with the fallback, not attached.
engine::Sprite* FileOrFrameSprite(const std::string& picture, bool fromFile);

// The node and all its descendants turn grey (true) or white (false); null does nothing.
void SetGoodsColourGray(engine::Node* node, bool grey);

// Timer type 1 is a bar growing left to right; any other type is a radial sweep, reversed.
inline constexpr int kProgressTimerBar = 1;
// A progress timer on the picture of a file or frame, placed, not attached.
engine::ProgressTimer* CreateProgressTimer(const std::string& picture, int timerType,
                                           const engine::Vec2& position, bool fromFile);
// The bounce of a progress bar whose state changes, settling at scale.
void GameRunProBarChangeState(float scale, engine::Node* node);

// After 0.5 s (an action of runner): the level-up sound when withSound, and the celebration
// particle added to target at z 20 at its centre plus offset; 5 s later it is removed.
void CreateClearGoodsParticle(engine::Node* runner, engine::Node* target, bool withSound,
                              const engine::Size& offset);

} // namespace GameControl
