/*
 * Animates one node property per action, in a shared pattern: init stores the parameters and
 * duration, startWithTarget reads the node's present value, and update turns progress t into a new
 * value. Since the start value is read at each start, an action that runs again continues from
 * wherever the node then stands. The relative and absolute forms share one update; the derived
 * class runs its base's start first, then replaces the change or the end value. Moves and beziers
 * place the node through drift_, while scale, rotation, opacity and colour simply overwrite what
 * the node holds.
 */
#include "engine/action/IntervalActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rounds to the nearest step instead of cutting off: from 255 to 0 at t = 0.5 gives 127.5, stored
// as 128. The clamp comes before the cast because a value outside 0..255 would wrap round in a
// byte.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    float v = lerp(a, b, t);
    return static_cast<uint8_t>(clampValue(std::lround(v), 0L, 255L));
}
} // namespace

// ---- move ------------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
    // The drift must start from the same position as the path; otherwise the first update would
    // take the gap between them for movement by others.
    drift_.start(start_);
}

void MoveBy::update(float t) {
    if (!target_)
        return;
    // At the end, land exactly on the destination, not on start + delta * 1.0 in floats.
    Vec2 path = t == 1.0f ? end_ : start_ + delta_ * t;
    // With a delta of 100 from x = 0, t = 0.25 places the node at 25. If something else then
    // shifts it to 35, the update at t = 0.5 finds a drift of 10 and places it at 60. The last
    // update adds the drift too, so a shifted move ends at 110.
    target_->setPosition(drift_.place(target_->getPosition(), path));
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    destination_ = position;
    // The zero delta is a placeholder, as the real one depends on where the node is at start.
    return MoveBy::init(duration, {});
}

// The base start has to come first, since it reads start_. It also sets end_ from the old delta_,
// so both are replaced here; end_ takes the destination itself, free of the rounding in start +
// (destination - start).
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = destination_ - start_;
    end_ = destination_;
}

// ---- scale -----------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// Progress is not clamped, so an ease that leaves 0..1 carries the scale past its end values for a
// while. Only a t of exactly 1 sets the end values unblended.
void ScaleTo::update(float t) {
    if (!target_)
        return;
    if (t == 1.0f) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
    factorX_ = scaleX;
    factorY_ = scaleY;
    // The factors stand in as end values until startWithTarget computes the real ones.
    return ScaleTo::init(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // A start scale of 2 with a factor of 1.5 ends at 3; running the action again from there ends
    // at 4.5.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// ---- rotate ----------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return RotateBy::init(duration, 0);
}

// Finds the short way round. fmod keeps the sign of its first operand, so the difference lies
// strictly between -360 and 360 and one correction brings it within -180..180. From 350 to 10 the
// difference is -340, which becomes 20, so the node finishes at 370: the same direction as 10,
// though not the same number. A half turn of exactly 180 or -180 keeps its sign.
void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    start_ = std::fmod(start_, 360.0f);
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180)
        delta_ -= 360;
    if (delta_ < -180)
        delta_ += 360;
}

// ---- fade and tint ---------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

// Clamping t holds the fade at its goal while an ease overshoots: from 100 to 200 at t = 1.1 it
// stays at 200, where the blend alone would give 210.
void FadeTo::update(float t) {
    if (target_)
        target_->setOpacity(lerpByte(from_, to_, clampValue(t, 0.0f, 1.0f)));
}

// Only the goal is fixed. A node already at 255 shows no change, so a visible fade needs a lower
// opacity beforehand.
FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->init(duration, 255);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->init(duration, 0);
    action->autorelease();
    return action;
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return makeAutoreleased<TintTo>(duration, Color3B{r, g, b});
}

bool TintTo::init(float duration, Color3B color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_)
        return;
    // One clamp serves all three channels, which are blended separately from the colour read at
    // start.
    t = clampValue(t, 0.0f, 1.0f);
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

// ---- bezier ----------------------------------------------------------------------------------

namespace {
// One coordinate of a cubic Bezier curve. The four weights add up to 1, giving a at t = 0 and d at
// t = 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the points 0, 0, 100, 100 give 50.
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + config_.endPosition;
    drift_.start(start_);
}

void BezierBy::update(float t) {
    if (!target_)
        return;
    const BezierConfig& c = config_;
    Vec2 path = end_;
    if (t != 1.0f) {
        // The curve is computed as an offset from start_, which is why its first point is 0 on
        // both axes.
        path = start_ + Vec2{cubic(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                             cubic(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
    }
    target_->setPosition(drift_.place(target_->getPosition(), path));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    absolute_ = config;
    return BezierBy::init(duration, config);
}

// Turns the absolute points into offsets once the base has read start_: an end at x = 110 from a
// start at x = 10 becomes 100. absolute_ stays untouched because config_ is overwritten at each
// start, and a later run from another position needs the original points.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    config_ = {absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_,
               absolute_.endPosition - start_};
    end_ = absolute_.endPosition;
}

// Has no start or update of its own; its duration is what counts, for example as a gap between the
// parts of a sequence.
DelayTime* DelayTime::create(float duration) {
    return makeAutoreleased<DelayTime>(duration);
}

} // namespace engine
