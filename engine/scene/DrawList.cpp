/*
 * Collects a frame's triangles into one vertex array, one index array and a run of draw commands.
 * Quads and loose triangles both go through addTriangles(), which asks commandFor() for the
 * command to extend and then appends its data. The top of the clip stack is the rectangle in
 * force, so what is added between pushClip() and its popClip() is clipped to it.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipStack_.clear();
}

DrawCommand& DrawList::commandFor(const Texture* texture, BlendFunc blend) {
    bool clipped = !clipStack_.empty();
    Rect clip = clipped ? clipStack_.back() : Rect();
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.texture == texture && last.blend == blend && last.clipped == clipped &&
            (!clipped || last.clipRect == clip))
            return last;
    }
    DrawCommand command;
    command.texture = texture;
    command.blend = blend;
    command.clipped = clipped;
    command.clipRect = clip;
    // The new command's indices start where the array now ends; only the last command grows, so
    // ranges never overlap.
    command.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(command);
    return commands_.back();
}

void DrawList::addTriangles(const Texture* texture, BlendFunc blend, const DrawVertex* vertices,
                            size_t vertexCount, const int* indices, size_t indexCount) {
    // An empty call must not open a command that has nothing to draw.
    if (vertexCount == 0 || indexCount == 0)
        return;
    DrawCommand& command = commandFor(texture, blend);
    // With 8 vertices already stored, a quad's 0,1,2,2,1,3 becomes 8,9,10,10,9,11.
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
    command.indexCount += static_cast<uint32_t>(indexCount);
}

void DrawList::addQuad(const Texture* texture, BlendFunc blend, const DrawVertex (&corners)[4]) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    addTriangles(texture, blend, corners, 4, kQuadIndices, 6);
}

void DrawList::pushClip(const Rect& worldRect) {
    Rect clip = worldRect;
    if (!clipStack_.empty()) {
        const Rect& outer = clipStack_.back();
        float minX = std::max(outer.minX(), clip.minX()), maxX = std::min(outer.maxX(), clip.maxX());
        float minY = std::max(outer.minY(), clip.minY()), maxY = std::min(outer.maxY(), clip.maxY());
        // Disjoint spans such as x 0..100 and 150..200 give 100 - 150 = -50, held at 0: an empty
        // clip, not an inverted one.
        clip = Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
    }
    clipStack_.push_back(clip);
}

void DrawList::popClip() {
    if (!clipStack_.empty())
        clipStack_.pop_back();
}

} // namespace engine
