/*
 * Turns a key/value dictionary describing a particle effect into a checked ParticleConfig, or into
 * a message naming the first problem found. A Reader looks up typed values and remembers each key
 * it was asked for; read() pulls the fields through it, with the defaults of ParticleConfig
 * standing in for absent keys. Once the reading is done, leftover keys are refused and validate()
 * checks ranges. Failures travel as a ConfigError exception, which the public function at the end
 * turns into a result without a config.
 */
#include "engine/scene/ParticleConfig.h"

#include <cmath>
#include <set>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kFormat = "selvarine-particles-1";

// Thrown by the helpers below and caught in particleConfigFromDictionary. It does not derive from
// std::exception, so a handler for that type would miss it.
struct ConfigError {
    std::string message;
};

// Keeps a reference to the dictionary, and find() returns pointers into it, so the dictionary must
// outlive the reader and stay unmodified while it is in use.
class Reader {
public:
    explicit Reader(const ValueMap& dictionary) : dictionary_(dictionary) {}

    const Value* find(const char* key) {
        // Recorded even when the key is absent: the set holds the keys that are understood, not
        // the ones that were present.
        used_.insert(key);
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : &it->second;
    }

    // Values beyond this size (speeds, sizes, counts) are mistakes, and would overflow the
    // simulation's floats into infinities.
    static constexpr double kMagnitudeLimit = 1e6;

    static float checked(const char* key, double number) {
        // The finiteness test is needed for NaN, which compares false with everything and would
        // pass the magnitude test alone.
        if (!std::isfinite(number) || std::fabs(number) > kMagnitudeLimit)
            throw ConfigError{std::string(key) + ": out of range"};
        return static_cast<float>(number);
    }

    float number(const char* key, float fallback) {
        const Value* value = find(key);
        if (!value)
            return fallback;
        if (value->getType() != Value::Type::Integer && value->getType() != Value::Type::Real)
            throw ConfigError{std::string(key) + ": expected a number"};
        return checked(key, value->asDouble());
    }

    // Value and variance fall back independently: a file giving only "speed" keeps the default
    // speed variance.
    Varied varied(const char* key, const char* varianceKey, Varied fallback) {
        return {number(key, fallback.value), number(varianceKey, fallback.variance)};
    }

    // An absent key gives an empty vector, while a present one must hold exactly `count` numbers.
    // With a non-zero count, callers can therefore take empty to mean absent.
    std::vector<float> numbers(const char* key, size_t count) {
        const Value* value = find(key);
        if (!value)
            return {};
        const ValueVector& items = value->asValueVector();
        if (value->getType() != Value::Type::Vector || items.size() != count)
            throw ConfigError{std::string(key) + ": expected an array of " + std::to_string(count) +
                              " numbers"};
        std::vector<float> result;
        for (const Value& item : items) {
            if (item.getType() != Value::Type::Integer && item.getType() != Value::Type::Real)
                throw ConfigError{std::string(key) + ": expected numbers"};
            result.push_back(checked(key, item.asDouble()));
        }
        return result;
    }

    Vec2 vec2(const char* key, Vec2 fallback) {
        std::vector<float> v = numbers(key, 2);
        return v.empty() ? fallback : Vec2(v[0], v[1]);
    }

    // keepAllowed: a channel may be ParticleColor::kKeepStart.
    ParticleColor color(const char* key, ParticleColor fallback, bool keepAllowed = false) {
        std::vector<float> v = numbers(key, 4);
        if (v.empty())
            return fallback;
        for (float c : v) {
            // The marker has to match exactly, and only channel by channel, so one colour can mix
            // kept and explicit channels.
            if (keepAllowed && c == ParticleColor::kKeepStart)
                continue;
            if (c < 0 || c > 1)
                throw ConfigError{std::string(key) +
                                  (keepAllowed ? ": channels are 0..1 or -1" : ": channels are 0..1")};
        }
        return {v[0], v[1], v[2], v[3]};
    }

    std::string string(const char* key, std::string fallback) {
        const Value* value = find(key);
        if (!value)
            return fallback;
        if (value->getType() != Value::Type::String)
            throw ConfigError{std::string(key) + ": expected a string"};
        return value->asString();
    }

    // Every key of the file must be one we read, so that a typo is an error and not a silent default.
    void checkAllUsed() const {
        // Meaningful only after every read: a key not yet asked for would be reported as unknown.
        for (const auto& [key, value] : dictionary_)
            if (!used_.count(key))
                throw ConfigError{"unknown key \"" + key + "\""};
    }

private:
    const ValueMap& dictionary_;
    std::set<std::string, std::less<>> used_;
};

void validate(const ParticleConfig& c) {
    // The endless marker is the one negative value accepted; -0.5, for example, is refused.
    if (c.duration != ParticleConfig::kDurationInfinite && c.duration < 0)
        throw ConfigError{"duration: -1 (endless) or a non-negative number of seconds"};
    if (c.maxParticles < 1 || c.maxParticles > ParticleConfig::kMaxParticlesLimit)
        throw ConfigError{"maxParticles: 1.." + std::to_string(ParticleConfig::kMaxParticlesLimit)};
    if (c.emissionRate < 0)
        throw ConfigError{"emissionRate: negative"};
    if (c.life.value <= 0 || c.life.variance < 0)
        throw ConfigError{"life: must be positive"};
    if (c.startSize.value < 0)
        throw ConfigError{"startSize: negative"};
    if (c.endSize.value < 0 && c.endSize.value != ParticleConfig::kEndSizeSameAsStart)
        throw ConfigError{"endSize: -1 (same as start) or non-negative"};
}

// The order matters in places: some defaults are computed from fields read earlier. A new field
// must be read before checkAllUsed(), or files that set it are rejected.
ParticleConfig read(Reader& r) {
    if (r.string("format", "") != kFormat)
        throw ConfigError{"format must be \"" + std::string(kFormat) + "\""};
    ParticleConfig c;
    c.duration = r.number("duration", c.duration);
    const float maxParticles = r.number("maxParticles", static_cast<float>(c.maxParticles));
    // 12.5 differs from its floor, 12, and is refused. Whole numbers within the reader's magnitude
    // limit are exact in a float, so none is altered here.
    if (maxParticles != std::floor(maxParticles))
        throw ConfigError{"maxParticles: expected an integer"};
    // Clamping keeps the conversion to int in range without hiding a bad value: -500 becomes -1,
    // which validate() still rejects.
    c.maxParticles = static_cast<int>(clampValue(maxParticles, -1.0f, 1e6f));
    c.life = r.varied("life", "lifeVariance", c.life);
    // Without a rate the emitter keeps its pool just full.
    c.emissionRate =
        r.number("emissionRate", static_cast<float>(c.maxParticles) / std::max(c.life.value, 1e-3f));
    // The default rate just computed is particles divided by lifetime: 100 particles living 2
    // seconds give 50 per second. The lower bound on the lifetime avoids dividing by zero, since
    // validate() has not yet refused a life of 0.
    c.angle = r.varied("angle", "angleVariance", c.angle);
    c.speed = r.varied("speed", "speedVariance", c.speed);
    c.gravity = r.vec2("gravity", c.gravity);
    c.radialAcceleration = r.varied("radialAcceleration", "radialAccelerationVariance", c.radialAcceleration);
    c.tangentialAcceleration =
        r.varied("tangentialAcceleration", "tangentialAccelerationVariance", c.tangentialAcceleration);
    c.sourcePositionVariance = r.vec2("sourcePositionVariance", c.sourcePositionVariance);
    c.startSize = r.varied("startSize", "startSizeVariance", c.startSize);
    c.endSize = r.varied("endSize", "endSizeVariance", c.endSize);
    c.startColor = r.color("startColor", c.startColor);
    c.startColorVariance = r.color("startColorVariance", c.startColorVariance);
    // The only colour whose channels may carry the keep-start marker.
    c.endColor = r.color("endColor", c.endColor, true);
    c.endColorVariance = r.color("endColorVariance", c.endColorVariance);
    c.startSpin = r.varied("startSpin", "startSpinVariance", c.startSpin);
    // Noted separately because the fallback on the next read makes an omitted end spin look like a
    // given one. A file with only "endSpinVariance" leaves this false.
    c.endSpinGiven = r.find("endSpin") != nullptr;
    // Falls back to the start spin, which must already be read. With a startSpin of 90 and no
    // endSpin, the end value is 90 too; the variance is inherited the same way.
    c.endSpin = r.varied("endSpin", "endSpinVariance", c.startSpin);
    c.texture = r.string("texture", "");
    const std::string blend = r.string("blend", "alpha");
    if (blend != "alpha" && blend != "additive")
        throw ConfigError{"blend: alpha or additive"};
    c.additive = blend == "additive";
    const std::string type = r.string("positionType", "relative");
    if (type == "free")
        c.positionType = ParticlePositionType::Free;
    else if (type == "relative")
        c.positionType = ParticlePositionType::Relative;
    else if (type == "grouped")
        c.positionType = ParticlePositionType::Grouped;
    else
        throw ConfigError{"positionType: free, relative or grouped"};
    // Runs before the range checks, so a misspelt key is reported ahead of an out-of-range value.
    r.checkAllUsed();
    validate(c);
    return c;
}

} // namespace

// On success the config is set and the message is left empty; on a ConfigError there is no config,
// so a partly filled one never reaches the caller. Other exceptions, such as a failed allocation,
// pass through.
ParticleConfigResult particleConfigFromDictionary(const ValueMap& dictionary) {
    try {
        Reader reader(dictionary);
        return {read(reader), {}};
    } catch (const ConfigError& error) {
        return {std::nullopt, error.message};
    }
}

} // namespace engine
