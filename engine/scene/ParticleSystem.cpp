#include "engine/scene/ParticleSystem.h"

#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace engine {

namespace {

// Rounds to the nearest step, so 0.5 becomes 128; clamping first keeps the cast in range.
uint8_t toByte(float fraction) {
    return static_cast<uint8_t>(std::lround(clampValue(fraction, 0.0f, 1.0f) * 255));
}

// The last good reading of each particle file, kept with the text it was read from. A screen
// makes the same few systems again and again (every upgrade bought plays two), and reading the
// property list costs far more than reading the file; the file is still read every time, so a
// changed file is read anew.
struct ReadParticleFile {
    std::string text;
    ParticleConfig config;
};
std::unordered_map<std::string, ReadParticleFile>& readParticleFiles() {
    static std::unordered_map<std::string, ReadParticleFile> files;
    return files;
}
const GlobalReset kReset{ResetStage::Caches, "particle files", [] { readParticleFiles().clear(); }};

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    const std::string text = FileUtils::getInstance().getStringFromFile(plistPath);
    if (text.empty()) {
        logError("Particle file %s: cannot be read", plistPath.c_str());
        return nullptr;
    }
    auto& known = readParticleFiles();
    if (auto it = known.find(plistPath); it != known.end() && it->second.text == text)
        return createWithConfig(it->second.config);
    std::optional<ValueMap> dictionary = parseDictionary(text);
    if (!dictionary) {
        logError("Particle file %s: not a property-list dictionary", plistPath.c_str());
        return nullptr;
    }
    ParticleConfigResult result = particleConfigFromDictionary(*dictionary);
    if (!result.config) {
        logError("Particle file %s: %s", plistPath.c_str(), result.error.c_str());
        return nullptr;
    }
    known[plistPath] = {text, *result.config};
    return createWithConfig(*result.config);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return makeAutoreleased<ParticleSystem>(config);
}

bool ParticleSystem::init(const ParticleConfig& config) {
    // One draw from the game's generator seeds the system's own, so runs repeat from the start seed.
    emitter_.emplace(config, static_cast<unsigned>(std::rand()));
    // The node keeps its own copy, which setPositionType changes without touching the emitter's
    // config. Stored particle origins are not converted, so a change while particles live makes
    // draw read them in the new space.
    positionType_ = config.positionType;
    if (!config.texture.empty())
        loadTexture(config.texture);
    scheduleUpdate();
    return true;
}

void ParticleSystem::loadTexture(const std::string& name) {
    textureName_ = name;
    // Sprite frames come first, so a frame wins over a picture file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
        texture_ = frame->getTexture();
        const Rect& r = frame->getRect();
        const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
        // Pixels become fractions of the whole texture: a frame from x 64 to 128 in a texture 256
        // wide gets u 0.25 to 0.5.
        u0_ = r.minX() / w;
        v0_ = r.minY() / h;
        u1_ = r.maxX() / w;
        v1_ = r.maxY() / h;
        rotatedInTexture_ = frame->isRotated();
        return;
    }
    texture_ = TextureCache::getInstance().addImage(name);
    if (!texture_)
        logWarning("Particle texture %s not found; drawing plain squares", name.c_str());
}

Vec2 ParticleSystem::emissionOrigin() const {
    switch (positionType_) {
    case PositionType::Free:
        return getNodeToWorldTransform().apply(Vec2());
    case PositionType::Relative:
        return getNodeToParentTransform().apply(Vec2());
    case PositionType::Grouped:
        // In the node's own space the start is always zero; the node's transform moves the
        // particles at drawing time.
        return Vec2();
    }
    return Vec2();
}

void ParticleSystem::update(float dt) {
    emitter_->update(dt, emissionOrigin());
    // Checked after the step, so the system can leave in the same update in which its last
    // particle dies.
    if (autoRemoveOnFinish_ && emitter_->isFinished() && getParent()) {
        // Stay alive until the end of the frame: the caller may still hold this node.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (emitter_->particles().empty())
        return;
    // Particles live in their emission space; bring them into this node's space first.
    AffineTransform toLocal = AffineTransform::identity();
    if (positionType_ == PositionType::Free)
        toLocal = getWorldToNodeTransform();
    else if (positionType_ == PositionType::Relative)
        toLocal = getParentToNodeTransform();
    // toLocal applies first, then nodeToWorld, so the vertices handed to the list are in world
    // space whatever the position type.
    const AffineTransform toWorld = nodeToWorld * toLocal;

    const uint8_t nodeOpacity = getDisplayedOpacity();
    const Color3B& tint = getDisplayedColor();
    const BlendFunc blend = emitter_->config().additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA;
    // Texture corners for bottom-left, bottom-right, top-left, top-right of the picture as shown.
    Vec2 uv[4] = {{u0_, v1_}, {u1_, v1_}, {u0_, v0_}, {u1_, v0_}};
    // Such a frame lies in the texture a quarter turn clockwise: going up the shown picture runs
    // along u, going right runs along v. The bottom-left corner therefore reads (u0, v0).
    if (rotatedInTexture_) {
        uv[0] = {u0_, v0_};
        uv[1] = {u0_, v1_};
        uv[2] = {u1_, v0_};
        uv[3] = {u1_, v1_};
    }
    for (const Particle& p : emitter_->particles()) {
        const Vec2 centre = p.origin + p.offset;
        const float half = p.size * 0.5f;
        // Rotation is clockwise, like nodes.
        const float radians = -degreesToRadians(p.rotation);
        // c and s already contain the half size, so the corners are (±half, ±half) turned by the
        // angle. With size 10 and rotation 90, c is 0 and s is -5, and the bottom-left corner
        // moves to (-5, 5), a clockwise turn.
        const float c = std::cos(radians) * half, s = std::sin(radians) * half;
        const Vec2 corners[4] = {{-c + s, -s - c}, {c + s, s - c}, {-c - s, -s + c}, {c - s, s + c}};
        // The products are computed as int, so they cannot overflow a byte before the division; a
        // tint of 255 leaves the channel as it is.
        const Color4B color(static_cast<uint8_t>(toByte(p.color.r) * tint.r / 255),
                            static_cast<uint8_t>(toByte(p.color.g) * tint.g / 255),
                            static_cast<uint8_t>(toByte(p.color.b) * tint.b / 255),
                            static_cast<uint8_t>(toByte(p.color.a) * nodeOpacity / 255));
        DrawVertex quad[4];
        for (int i = 0; i < 4; ++i)
            quad[i] = {toWorld.apply(centre + corners[i]), color, uv[i]};
        list.addQuad(texture_.get(), blend, quad);
    }
}

void ParticleSystem::describe(NodeDescription& description) const {
    description.className = "ParticleSystem";
    // The name was stored before loading, so it is reported even when the picture was not found.
    if (!textureName_.empty())
        description.picture = textureName_;
}

} // namespace engine
