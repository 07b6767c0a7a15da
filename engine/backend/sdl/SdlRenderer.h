// Draws a frame's DrawList with SDL2's renderer.
//
// Two kinds: on a window's (usually hardware) renderer, or SDL's software renderer on an
// offscreen surface, which needs no display and serves screenshots in tests and CI. World
// coordinates (design units, y up) become pixels through the view's scale and offset, with
// the y axis flipped. Textures are uploaded on first use, again when their pixels change, and
// dropped when the texture dies or the drawing context is lost. Once uploaded, a picture read
// from a file lets its own pixels go (it reads them again for the next upload).
#pragma once

#include "engine/platform/Image.h"
#include "engine/platform/Texture.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer, public TextureObserver {
public:
    // A renderer for the window: SDL's software renderer presenting through the window system's
    // own surface, unless SDL_RENDER_DRIVER names another; null (and logged) when SDL cannot
    // make one.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync);
    // A software renderer drawing into its own surface of the given pixel size.
    static std::unique_ptr<SdlRenderer> createSoftware(int width, int height);
    ~SdlRenderer() override;

    void setViewport(Size framePixels, Vec2 offsetPixels, float scaleX, float scaleY) override;
    // Clears, draws every command and, for a window, presents.
    void render(const DrawList& list, Color4B clearColor) override;
    void contextRestored() override;
    bool uploadAhead(const Texture& texture) override;
    void textureDestroyed(const Texture* texture) override;

    // The pixels of the last frame drawn (rows from the top). A window's frame is gone once
    // presented, so a window renderer keeps a copy of each frame only while asked to.
    std::optional<Image> readPixels() const;
    void setKeepFrames(bool keep) { keepFrames_ = keep; }
    // The software target's new size (the window's renderer follows the window by itself).
    void resizeSoftwareTarget(int width, int height);

    // SDL's software renderer, offscreen or in a window: it draws on the CPU, with the standard
    // blend modes only, and needs turned pictures as separate triangles.
    bool isSoftware() const { return software_; }
    bool isOffscreen() const { return surface_ != nullptr; }
    // How pictures drawn larger or smaller than their pixels are sampled: linear (smooth) or the
    // nearest texel. A window's renderer starts smooth, the offscreen software one exact.
    void setSmoothScaling(bool smooth);
    bool smoothScaling() const { return smooth_; }
    // How frames reach the screen, in words: SDL's renderer and, for its software renderer in a
    // window, how SDL shows the window's frame (for figures that depend on it).
    std::string describePresenting() const;
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // SDL's pixel format of the uploaded pictures: RGBA, or the window's channel order for a
    // window's software renderer (its fast blitter then blends them).
    uint32_t texturePixelFormat() const { return textureFormat_; }
    size_t uploadedTextureCount() const { return uploads_.size(); }
    // What the uploads of pictures have cost the drawing thread so far (for figures): how many,
    // their bytes, the time spent getting their pixels (a decode waited for, or done at the first
    // draw) and the time spent making SDL's textures of them.
    struct UploadTotals {
        uint64_t count = 0;
        uint64_t bytes = 0;
        double pixelsMs = 0;
        double sdlMs = 0;
    };
    const UploadTotals& uploadTotals() const { return uploadTotals_; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };

    SdlRenderer();
    SDL_Texture* uploaded(const Texture* texture);
    // The texture as a light map for LIGHTEN_DST (see SdlBlendMode.h).
    SDL_Texture* uploadedLight(const Texture* texture);
    SDL_Texture* upload(std::unordered_map<const Texture*, Upload>& uploads, const Texture* texture,
                        bool light);
    // Brings an upload up to date with the blocks changed since it was made; false when the
    // texture cannot tell them (then it is uploaded whole again).
    bool updateInPlace(Upload& upload, const Texture& texture);
    // Copies RGBA texels (rows `pitch` bytes apart) into a block of the texture, converting them
    // to the texture's layout when it is not RGBA.
    bool writeTexels(SDL_Texture* sdl, const Texture::Region& region, const uint8_t* rgba, int pitch);
    static constexpr size_t kConversionBandBytes = 64 * 1024;
    void putTexCoordsOnTexelEdges(const DrawCommand& command, const std::vector<int>& indices);
    void premultiplyVertexColours(const DrawCommand& command, const std::vector<int>& indices);
    void dropUploads();
    void applyBlend(SDL_Texture* texture, BlendFunc func);
    std::optional<Image> readTarget() const;
    void transformVertices(const DrawList& list);
    void separateTurnedQuads(const DrawList& list);
    bool fillUprightRects(const DrawCommand& command, const std::vector<int>& indices);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // software target, owned
    Size frame_;
    Vec2 offset_;
    float scaleX_ = 1, scaleY_ = 1;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::unordered_map<const Texture*, Upload> lightUploads_;
    std::vector<DrawVertex> pixelVertices_; // pixel positions, y down: handed to SDL as SDL_Vertex
    std::vector<int> pixelIndices_;
    struct FillRect {
        Rect pixels; // rows from the top
        Color4B color;
    };
    std::vector<FillRect> fillRects_;
    uint32_t textureFormat_;    // SDL's pixel format of the uploads: RGBA unless the window's differs
    std::vector<uint8_t> band_; // rows being converted to textureFormat_
    bool keepFrames_ = false;
    bool smooth_ = true;
    bool software_ = false;
    std::optional<Image> keptFrame_;
    UploadTotals uploadTotals_;
};

} // namespace engine
