// Any bytes read as a particle file give a configuration or an error; a configuration runs
// through a few seconds of simulation with finite particles only.
#include "engine/platform/Dictionary.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/scene/ParticleEmitter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto dictionary = engine::parseDictionary(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!dictionary)
        return 0;
    engine::ParticleConfigResult result = engine::particleConfigFromDictionary(*dictionary);
    if (!result.config) {
        if (result.error.empty())
            std::abort();
        return 0;
    }
    engine::ParticleEmitter emitter(*result.config, 1);
    for (int i = 0; i < 180; ++i) {
        emitter.update(1.0f / 60.0f, engine::Vec2(10, 20));
        if (emitter.particles().size() > static_cast<size_t>(result.config->maxParticles))
            std::abort();
    }
    for (const engine::Particle& p : emitter.particles())
        if (!std::isfinite(p.offset.x) || !std::isfinite(p.offset.y) || !std::isfinite(p.size))
            std::abort();
    return 0;
}
