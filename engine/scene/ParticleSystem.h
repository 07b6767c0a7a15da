// A node that runs a particle emitter (ParticleEmitter) and draws its particles as textured,
// coloured, rotated squares. Made from a particle file (docs/particles.md).
//
// The emitter starts when the system is created and steps with the node's update, so it stands
// still while the node is paused or off the scene. With auto-remove on, a finished system (no
// more emission, no particle left) removes itself from its parent.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/scene/ParticleEmitter.h"

#include <optional>
#include <string>

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    using PositionType = ParticlePositionType;

    // The system of a particle file found through FileUtils; null (logged) when the file is
    // missing or faulty.
    static ParticleSystem* create(const std::string& plistPath);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // Starts emitting again from the beginning (living particles are dropped).
    void resetSystem() { emitter_->reset(); }
    // Stops emitting; the living particles finish their lives.
    void stopSystem() { emitter_->stop(); }
    bool isActive() const { return emitter_->isActive(); }
    size_t getParticleCount() const { return emitter_->particles().size(); }
    const ParticleEmitter& emitter() const { return *emitter_; }
    // The picture the particles are drawn with; null draws plain squares.
    const Texture* getTexture() const { return texture_.get(); }

    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& description) const override;

    bool init(const ParticleConfig& config);

protected:
    ParticleSystem() = default;
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    void loadTexture(const std::string& name);
    Vec2 emissionOrigin() const;

    std::optional<ParticleEmitter> emitter_;
    PositionType positionType_ = PositionType::Relative;
    bool autoRemoveOnFinish_ = false;
    RefPtr<Texture> texture_;
    std::string textureName_;
    // Texture coordinates of the picture: corners (u0, v0) top-left to (u1, v1) bottom-right.
    float u0_ = 0, v0_ = 0, u1_ = 1, v1_ = 1;
    bool rotatedInTexture_ = false;
};

} // namespace engine
