#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/SdlBlendMode.h"
#include "engine/base/Log.h"
#include "engine/scene/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, texCoord) == offsetof(SDL_Vertex, tex_coord),
              "DrawVertex must keep SDL_Vertex's layout");

SdlRenderer::SdlRenderer() : textureFormat_(SDL_PIXELFORMAT_RGBA32) {}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync) {
    // Measured under X on this game's frames: SDL's software renderer showing its frames through
    // the window system's own surface (X shared memory) costs half the frame time and about 90 MiB
    // less than the same renderer through a GL texture, or than the GL renderer on a software
    // rasterizer, which both load the GL driver. SDL's environment variables still choose another
    // way (SDL_RENDER_DRIVER=opengl, SDL_FRAMEBUFFER_ACCELERATION=1).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool driverNamed = named && *named;
    Uint32 flags = driverNamed ? SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)
                               : SDL_RENDERER_SOFTWARE;
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, flags);
    if (!sdl)
        sdl = SDL_CreateRenderer(window, -1, 0); // whatever SDL has
    if (!sdl) {
        logError("No renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    result->renderer_ = sdl;
    SDL_RendererInfo info{};
    result->software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // SDL's software renderer blends pictures whose colour channels lie as the window's do with
    // its fast blitter, and any other layout with a generic one (a fifth of a frame here).
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    if (result->software_ &&
        (windowFormat == SDL_PIXELFORMAT_RGB888 || windowFormat == SDL_PIXELFORMAT_ARGB8888))
        result->textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    result->frame_ = Size(float(w), float(h));
    Texture::addObserver(result.get());
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(int width, int height) {
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    result->resizeSoftwareTarget(width, height);
    if (!result->renderer_)
        return nullptr;
    result->smooth_ = false; // screenshots in tests compare exact texels
    Texture::addObserver(result.get());
    return result;
}

void SdlRenderer::resizeSoftwareTarget(int width, int height) {
    dropUploads();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        logError("No software surface %dx%d: %s", width, height, SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    software_ = true;
    if (!renderer_)
        logError("No software renderer: %s", SDL_GetError());
    frame_ = Size(float(width), float(height));
}

SdlRenderer::~SdlRenderer() {
    Texture::removeObserver(this);
    dropUploads();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

std::string SdlRenderer::describePresenting() const {
    if (isOffscreen())
        return "software renderer on its own surface (nothing presented)";
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0)
        return "no renderer";
    std::string words = std::string(info.name) + " renderer";
    if (std::strcmp(info.name, "software") == 0) {
        const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        words += hint ? std::string(", framebuffer acceleration hint \"") + hint + "\""
                      : ", framebuffer acceleration as SDL chooses";
    }
    return words;
}

void SdlRenderer::setViewport(Size framePixels, Vec2 offsetPixels, float scaleX, float scaleY) {
    frame_ = framePixels;
    offset_ = offsetPixels;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void SdlRenderer::dropUploads() {
    for (auto* uploads : {&uploads_, &lightUploads_}) {
        for (auto& [texture, upload] : *uploads)
            SDL_DestroyTexture(upload.texture);
        uploads->clear();
    }
}

void SdlRenderer::contextRestored() {
    // The old context's textures hold nothing any more; upload again on demand.
    dropUploads();
}

void SdlRenderer::textureDestroyed(const Texture* texture) {
    for (auto* uploads : {&uploads_, &lightUploads_}) {
        auto it = uploads->find(texture);
        if (it == uploads->end())
            continue;
        SDL_DestroyTexture(it->second.texture);
        uploads->erase(it);
    }
}

bool SdlRenderer::uploadAhead(const Texture& texture) {
    auto it = uploads_.find(&texture);
    if (it != uploads_.end() && it->second.version == texture.version())
        return false;
    uploaded(&texture);
    return true;
}

SDL_Texture* SdlRenderer::uploaded(const Texture* texture) {
    return upload(uploads_, texture, false);
}

SDL_Texture* SdlRenderer::uploadedLight(const Texture* texture) {
    return upload(lightUploads_, texture, true);
}

namespace {
// A light map: each texel's colour weighted by its alpha, and no alpha of its own, so that the
// multiply mode (dst * src + dst * (1 - src alpha)) gives dst * (1 + src * src alpha).
PixelBytes lightMap(const PixelBytes& pixels) {
    PixelBytes light(pixels.size());
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            light[i + c] = uint8_t((pixels[i + c] * alpha + 127) / 255);
        light[i + 3] = 0;
    }
    return light;
}
} // namespace

SDL_Texture* SdlRenderer::upload(std::unordered_map<const Texture*, Upload>& uploads, const Texture* texture,
                                 bool light) {
    auto it = uploads.find(texture);
    if (it != uploads.end() && it->second.version == texture->version())
        return it->second.texture;
    if (it != uploads.end() && !light && updateInPlace(it->second, *texture))
        return it->second.texture;
    if (it != uploads.end()) {
        SDL_DestroyTexture(it->second.texture);
        uploads.erase(it);
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const PixelBytes& pixels = texture->pixels();
    const Clock::time_point havePixels = Clock::now();
    uploadTotals_.pixelsMs += std::chrono::duration<double, std::milli>(havePixels - start).count();
    if (pixels.empty())
        return nullptr; // its file could not be read again (logged)
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC,
                                         texture->width(), texture->height());
    if (!sdl) {
        logError("Texture upload failed (%dx%d): %s", texture->width(), texture->height(), SDL_GetError());
        return nullptr;
    }
    const Texture::Region whole{0, 0, texture->width(), texture->height()};
    writeTexels(sdl, whole, light ? lightMap(pixels).data() : pixels.data(), texture->width() * 4);
    // SDL holds the pixels now; a picture from a file reads them again if the context is lost.
    texture->releasePixels();
    SDL_SetTextureScaleMode(sdl, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    uploads[texture] = Upload{sdl, texture->version()};
    ++uploadTotals_.count;
    uploadTotals_.bytes += uint64_t(texture->width()) * uint64_t(texture->height()) * 4;
    uploadTotals_.sdlMs += std::chrono::duration<double, std::milli>(Clock::now() - havePixels).count();
    return sdl;
}

// A glyph atlas grows by a few small blocks at a time: copying just those into the uploaded
// copy costs a few kilobytes, where a new upload costs the whole page (megabytes of fresh memory).
bool SdlRenderer::updateInPlace(Upload& upload, const Texture& texture) {
    const std::optional<std::vector<Texture::Region>> changed = texture.changedSince(upload.version);
    if (!changed || !texture.holdsPixels())
        return false;
    const PixelBytes& pixels = texture.pixels();
    const int pitch = texture.width() * 4;
    for (const Texture::Region& region : *changed)
        if (!writeTexels(upload.texture, region, &pixels[size_t(region.y) * pitch + size_t(region.x) * 4],
                         pitch))
            return false;
    upload.version = texture.version();
    texture.releasePixels();
    return true;
}

// RGBA texels into the texture's own layout a band of rows at a time: the band stays small
// enough to be reused from the heap, never a fresh picture-sized buffer.
bool SdlRenderer::writeTexels(SDL_Texture* sdl, const Texture::Region& region, const uint8_t* rgba,
                              int pitch) {
    if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
        const SDL_Rect rect{region.x, region.y, region.w, region.h};
        return SDL_UpdateTexture(sdl, &rect, rgba, pitch) == 0;
    }
    const int bandPitch = region.w * 4;
    const int bandRows = std::max(1, int(kConversionBandBytes / size_t(bandPitch)));
    band_.resize(size_t(bandPitch) * size_t(std::min(bandRows, region.h)));
    for (int row = 0; row < region.h; row += bandRows) {
        const int rows = std::min(bandRows, region.h - row);
        const uint8_t* from = rgba + size_t(row) * size_t(pitch);
        const SDL_Rect rect{region.x, region.y + row, region.w, rows};
        if (SDL_ConvertPixels(region.w, rows, SDL_PIXELFORMAT_RGBA32, from, pitch, textureFormat_,
                              band_.data(), bandPitch) != 0 ||
            SDL_UpdateTexture(sdl, &rect, band_.data(), bandPitch) != 0)
            return false;
    }
    return true;
}

void SdlRenderer::setSmoothScaling(bool smooth) {
    smooth_ = smooth;
    for (auto* uploads : {&uploads_, &lightUploads_})
        for (auto& [texture, upload] : *uploads)
            SDL_SetTextureScaleMode(upload.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// The vertex colour scales the light as the texel's alpha does: its colour weighted by its alpha
// (the sprite's opacity), as the light map's texels are.
void SdlRenderer::premultiplyVertexColours(const DrawCommand& command, const std::vector<int>& indices) {
    const uint32_t end = command.firstIndex + command.indexCount;
    for (uint32_t t = command.firstIndex; t < end; ++t) {
        DrawVertex& v = pixelVertices_[size_t(indices[t])];
        if (v.color.a == 0xFF)
            continue;
        const unsigned alpha = v.color.a;
        v.color = Color4B(uint8_t((v.color.r * alpha + 127) / 255), uint8_t((v.color.g * alpha + 127) / 255),
                          uint8_t((v.color.b * alpha + 127) / 255), 0xFF);
    }
}

namespace {
// The coordinate moved up to the texel edge it is meant to fall on (within a thousandth of a
// texel), so that u * size is that edge or just above it; others unchanged.
float onTexelEdge(float u, float size) {
    const float texels = u * size;
    const float edge = std::round(texels);
    if (texels >= edge || edge - texels > 1e-3f)
        return u;
    float nudged = u;
    while (nudged * size < edge)
        nudged = std::nextafter(nudged, 2.0f);
    return nudged;
}
} // namespace

// SDL's software renderer draws an upright picture from the source rectangle of whole texels
// that truncating u * width gives. A coordinate meant to lie on a texel edge but stored a hair
// below it (x / width and back is not exact in floats) loses a texel: the picture is then drawn
// one texel off and stretched by one through SDL's scaled blit, which costs a temporary surface
// of the picture's size and a filtering pass, every frame.
void SdlRenderer::putTexCoordsOnTexelEdges(const DrawCommand& command, const std::vector<int>& indices) {
    const float width = float(command.texture->width()), height = float(command.texture->height());
    const uint32_t end = command.firstIndex + command.indexCount;
    for (uint32_t t = command.firstIndex; t < end; ++t) {
        DrawVertex& v = pixelVertices_[size_t(indices[t])];
        v.texCoord.x = onTexelEdge(v.texCoord.x, width);
        v.texCoord.y = onTexelEdge(v.texCoord.y, height);
    }
}

void SdlRenderer::applyBlend(SDL_Texture* texture, BlendFunc func) {
    SDL_BlendMode mode = isSoftware() ? standardBlendMode(func) : exactBlendMode(func);
    int failed =
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (failed != 0) {
        mode = standardBlendMode(func);
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
}

namespace {
// A world rectangle as whole pixels, rows from the top.
SDL_Rect pixelRect(const Rect& world, Size frame, Vec2 offset, float scaleX, float scaleY) {
    float left = offset.x + world.minX() * scaleX;
    float right = offset.x + world.maxX() * scaleX;
    float top = frame.height - (offset.y + world.maxY() * scaleY);
    float bottom = frame.height - (offset.y + world.minY() * scaleY);
    SDL_Rect r;
    r.x = int(std::lround(left));
    r.y = int(std::lround(top));
    r.w = std::max(0, int(std::lround(right)) - r.x);
    r.h = std::max(0, int(std::lround(bottom)) - r.y);
    return r;
}
} // namespace

void SdlRenderer::transformVertices(const DrawList& list) {
    const std::vector<DrawVertex>& source = list.vertices();
    pixelVertices_.resize(source.size());
    const float height = frame_.height;
    for (size_t i = 0; i < source.size(); ++i) {
        const DrawVertex& v = source[i];
        DrawVertex& out = pixelVertices_[i];
        out.position.x = offset_.x + v.position.x * scaleX_;
        out.position.y = height - (offset_.y + v.position.y * scaleY_);
        out.color = v.color;
        out.texCoord = v.texCoord;
    }
}

namespace {
// Whether the picture runs along the edge a-b the way the screen does: on a horizontal edge u
// grows with x and v stays, on a vertical one v grows with y and u stays. Diagonals pass.
bool straightEdge(const DrawVertex& a, const DrawVertex& b) {
    const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
    const float du = b.texCoord.x - a.texCoord.x, dv = b.texCoord.y - a.texCoord.y;
    if (dy == 0 && dx != 0)
        return dv == 0 && du * dx > 0;
    if (dx == 0 && dy != 0)
        return du == 0 && dv * dy > 0;
    return true;
}

bool straightTriangle(const std::vector<DrawVertex>& v, const int* k) {
    return straightEdge(v[k[0]], v[k[1]]) && straightEdge(v[k[1]], v[k[2]]) && straightEdge(v[k[2]], v[k[0]]);
}
} // namespace

// SDL's software renderer draws two triangles that share an edge and form an upright rectangle
// as one blit from the texture rectangle between two corners: right for upright pictures, wrong
// for mirrored or turned ones. Those get their own copies of the second triangle's vertices,
// so that SDL sees two separate triangles and maps the texture exactly.
void SdlRenderer::separateTurnedQuads(const DrawList& list) {
    pixelIndices_ = list.indices();
    for (const DrawCommand& command : list.commands()) {
        if (!command.texture)
            continue;
        const uint32_t end = command.firstIndex + command.indexCount;
        for (uint32_t t = command.firstIndex; t + 6 <= end; t += 6) {
            int* first = &pixelIndices_[t];
            int* second = first + 3;
            if (straightTriangle(pixelVertices_, first) && straightTriangle(pixelVertices_, second))
                continue;
            for (int k = 0; k < 3; ++k) {
                pixelVertices_.push_back(pixelVertices_[second[k]]);
                second[k] = int(pixelVertices_.size()) - 1;
            }
        }
    }
}

namespace {
// The pixel rectangle an untextured quad (corners bottom-left, bottom-right, top-left,
// top-right, in pixels) covers, when it is an upright rectangle of one colour.
std::optional<Rect> uprightRect(const DrawVertex* v) {
    const Color4B c = v[0].color;
    if (!(v[1].color == c && v[2].color == c && v[3].color == c))
        return std::nullopt;
    if (v[0].position.y != v[1].position.y || v[2].position.y != v[3].position.y ||
        v[0].position.x != v[2].position.x || v[1].position.x != v[3].position.x)
        return std::nullopt;
    const float left = std::min(v[0].position.x, v[1].position.x),
                right = std::max(v[0].position.x, v[1].position.x);
    const float top = std::min(v[0].position.y, v[2].position.y),
                bottom = std::max(v[0].position.y, v[2].position.y);
    return Rect(left, top, right - left, bottom - top);
}
} // namespace

// Solid quads that are upright rectangles (layers, fade veils) are filled as rectangles: the
// software renderer fills those row by row, where triangles cost a test per pixel. Anything
// else keeps the triangles.
bool SdlRenderer::fillUprightRects(const DrawCommand& command, const std::vector<int>& indices) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    const uint32_t end = command.firstIndex + command.indexCount;
    if (command.indexCount % 6 != 0)
        return false;
    fillRects_.clear();
    for (uint32_t t = command.firstIndex; t < end; t += 6) {
        const int base = indices[t];
        for (int k = 0; k < 6; ++k)
            if (indices[t + k] != base + kQuadIndices[k])
                return false;
        std::optional<Rect> rect = uprightRect(&pixelVertices_[base]);
        if (!rect)
            return false;
        fillRects_.push_back({*rect, pixelVertices_[base].color});
    }
    for (const auto& [rect, color] : fillRects_) {
        // Full alpha covers: no blending needed, whatever the blend function of straight alpha.
        applyBlend(nullptr,
                   color.a == 255 && command.blend == BlendFunc::ALPHA ? BlendFunc::OPAQUE : command.blend);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        const SDL_FRect pixels{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
        SDL_RenderFillRectF(renderer_, &pixels);
    }
    return true;
}

void SdlRenderer::render(const DrawList& list, Color4B clearColor) {
    if (!renderer_)
        return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
    transformVertices(list);
    if (isSoftware())
        separateTurnedQuads(list);
    const std::vector<int>& indices = isSoftware() ? pixelIndices_ : list.indices();
    const int vertexCount = int(pixelVertices_.size());
    bool clipping = false;
    for (const DrawCommand& command : list.commands()) {
        if (command.indexCount == 0)
            continue;
        if (command.clipped) {
            SDL_Rect clip = pixelRect(command.clipRect, frame_, offset_, scaleX_, scaleY_);
            if (clip.w == 0 || clip.h == 0)
                continue; // fully clipped away
            SDL_RenderSetClipRect(renderer_, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        if (!command.texture && isSoftware() && fillUprightRects(command, indices))
            continue;
        const bool light = command.texture && command.blend == BlendFunc::LIGHTEN_DST;
        SDL_Texture* texture = light             ? uploadedLight(command.texture)
                               : command.texture ? uploaded(command.texture)
                                                 : nullptr;
        if (command.texture && !texture)
            continue;
        if (texture && isSoftware())
            putTexCoordsOnTexelEdges(command, indices);
        if (light) {
            premultiplyVertexColours(command, indices);
            if (SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_MUL) != 0)
                applyBlend(texture, command.blend); // a renderer without it composes (dst colour, one)
        } else {
            applyBlend(texture, command.blend);
        }
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(pixelVertices_.data()),
                           vertexCount, indices.data() + command.firstIndex, int(command.indexCount));
    }
    if (isOffscreen())
        return;
    if (keepFrames_)
        keptFrame_ = readTarget();
    SDL_RenderPresent(renderer_);
}

std::optional<Image> SdlRenderer::readPixels() const {
    return isOffscreen() ? readTarget() : keptFrame_;
}

std::optional<Image> SdlRenderer::readTarget() const {
    if (!renderer_)
        return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return std::nullopt;
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * h * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

} // namespace engine
