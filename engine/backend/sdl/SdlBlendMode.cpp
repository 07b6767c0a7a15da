/*
 * Turns a source and destination factor pair into an SDL blend mode in two ways. Both functions
 * test the named pairs first and answer with SDL's built-in modes; they part ways on the remaining
 * pairs, where one composes a custom mode from the translated factors and the other settles for
 * plain alpha blending. Neither keeps state, so calls may come in any order.
 */
#include "engine/backend/sdl/SdlBlendMode.h"

namespace engine {

namespace {
SDL_BlendFactor sdlFactor(BlendFunc::Factor factor) {
    switch (factor) {
    case BlendFunc::Zero:
        return SDL_BLENDFACTOR_ZERO;
    case BlendFunc::One:
        return SDL_BLENDFACTOR_ONE;
    case BlendFunc::SrcColor:
        return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFunc::OneMinusSrcColor:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFunc::SrcAlpha:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFunc::OneMinusSrcAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFunc::DstColor:
        return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFunc::OneMinusDstColor:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    case BlendFunc::DstAlpha:
        return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFunc::OneMinusDstAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    // A value outside the cases above acts as a factor of one.
    return SDL_BLENDFACTOR_ONE;
}

// Both pairs come to src * dst: the first is src * 0 + dst * src, the second src * dst + dst * 0.
bool isModulate(BlendFunc func) {
    return (func.src == BlendFunc::Zero && func.dst == BlendFunc::SrcColor) ||
           (func.src == BlendFunc::DstColor && func.dst == BlendFunc::Zero);
}
} // namespace

SDL_BlendMode exactBlendMode(BlendFunc func) {
    if (func == BlendFunc::OPAQUE)
        return SDL_BLENDMODE_NONE;
    if (func == BlendFunc::ALPHA)
        return SDL_BLENDMODE_BLEND;
    if (func == BlendFunc::ADDITIVE)
        return SDL_BLENDMODE_ADD;
    if (isModulate(func))
        return SDL_BLENDMODE_MOD;
    // The frame buffer's alpha is not shown; keep it as it is.
    return SDL_ComposeCustomBlendMode(sdlFactor(func.src), sdlFactor(func.dst), SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode standardBlendMode(BlendFunc func) {
    if (func == BlendFunc::OPAQUE)
        return SDL_BLENDMODE_NONE;
    if (func == BlendFunc::ADDITIVE || func == BlendFunc::LIGHTEN_DST)
        return SDL_BLENDMODE_ADD;
    if (isModulate(func))
        return SDL_BLENDMODE_MOD;
    // ALPHA has no test of its own here; it ends in this return together with the approximated
    // pairs.
    return SDL_BLENDMODE_BLEND;
}

} // namespace engine
