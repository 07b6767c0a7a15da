// Blend functions as SDL blend modes.
//
// Hardware renderers take any (source, destination) factor pair as a composed custom mode,
// which is exact. SDL's software renderer knows only its standard modes, so there each
// function maps to the closest standard one:
//   ALPHA (src alpha, 1 - src alpha)      -> SDL_BLENDMODE_BLEND, exact
//   ADDITIVE (src alpha, one)             -> SDL_BLENDMODE_ADD, exact
//   (zero, src colour) / (dst colour, 0)  -> SDL_BLENDMODE_MOD, exact
//   LIGHTEN_DST (dst colour, one)         -> SDL_BLENDMODE_ADD here; the renderer does not use
//                                            this for textures: it draws them as light maps
//                                            (colour times alpha, no alpha) in SDL_BLENDMODE_MUL,
//                                            dst * (1 + src * alpha), the same on every renderer
//   (one, 1 - src alpha), premultiplied   -> SDL_BLENDMODE_BLEND: approximate at partial alpha
//   anything else                         -> SDL_BLENDMODE_BLEND
#pragma once

#include "engine/scene/DrawList.h"

#include <SDL.h>

namespace engine {

// The exact composed mode for hardware renderers (standard modes where they are exact).
SDL_BlendMode exactBlendMode(BlendFunc func);
// The closest of SDL's standard modes, for the software renderer.
SDL_BlendMode standardBlendMode(BlendFunc func);

} // namespace engine
