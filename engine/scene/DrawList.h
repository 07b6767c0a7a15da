// What a frame's visit of the scene graph produces, and what a backend draws.
//
// Nodes append textured triangles in world (design-unit, y-up) coordinates with a colour and a
// blend function. Consecutive triangles sharing texture, blend and clip rectangle are merged
// into one command, so a backend issues one draw call per command.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

struct BlendFunc {
    enum Factor : uint8_t {
        Zero,
        One,
        SrcColor,
        OneMinusSrcColor,
        SrcAlpha,
        OneMinusSrcAlpha,
        DstColor,
        OneMinusDstColor,
        DstAlpha,
        OneMinusDstAlpha,
    };
    Factor src = SrcAlpha;
    Factor dst = OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc ALPHA;    // straight alpha: src*a + dst*(1-a)
    static const BlendFunc ADDITIVE; // src*a + dst
    static const BlendFunc
        LIGHTEN_DST; // dst*(1 + src*a): the "source = destination colour, destination = one" look
    static const BlendFunc OPAQUE; // src: a picture with no transparency, drawn without blending
};

inline constexpr BlendFunc BlendFunc::ALPHA{BlendFunc::SrcAlpha, BlendFunc::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SrcAlpha, BlendFunc::One};
inline constexpr BlendFunc BlendFunc::LIGHTEN_DST{BlendFunc::DstColor, BlendFunc::One};
inline constexpr BlendFunc BlendFunc::OPAQUE{BlendFunc::One, BlendFunc::Zero};

// Same layout as SDL_Vertex (position, colour, texture coordinate), so a backend can hand the
// array over without copying.
struct DrawVertex {
    Vec2 position; // world coordinates, design units, y up
    Color4B color; // multiplied with the texture's colour
    Vec2 texCoord; // 0..1, (0,0) is the top-left texel
};

struct DrawCommand {
    const Texture* texture = nullptr; // null: untextured (solid colour)
    BlendFunc blend;
    bool clipped = false;
    Rect clipRect; // world coordinates, when clipped
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
public:
    void clear();

    // Adds triangles; indices are relative to the first of the given vertices.
    void addTriangles(const Texture* texture, BlendFunc blend, const DrawVertex* vertices, size_t vertexCount,
                      const int* indices, size_t indexCount);
    // A quad as two triangles; corners in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(const Texture* texture, BlendFunc blend, const DrawVertex (&corners)[4]);

    // Clipping nests: a pushed rectangle is intersected with the enclosing one.
    void pushClip(const Rect& worldRect);
    void popClip();

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    DrawCommand& commandFor(const Texture* texture, BlendFunc blend);

    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_; // absolute indices into vertices_
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clipStack_;
};

} // namespace engine
