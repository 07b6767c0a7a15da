// The basic timed changes of a node: position, scale, rotation, opacity, colour, curves, and
// waiting. "To" actions go from the target's value at start to the given one; "By" actions
// add the given change to it. Movements add up: a move carries along whatever else moved the
// node meanwhile (another move, a bezier, a setPosition), so two moves at once combine.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/PathDrift.h"
#include "engine/base/Math.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_, delta_, end_;
    PathDrift drift_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 destination_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the scale at start by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0, delta_ = 0;
};

// Turns to an angle the short way round: a turn by the difference found at start.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;

private:
    float end_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t from_ = 255, to_ = 255;
};

// To full opacity from the current one.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// To transparent from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_, to_;
};

// A cubic curve from the start position through two control points to an end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The points are relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig config_;
    Vec2 start_, end_;
    PathDrift drift_;
};

// The points are absolute, in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;

private:
    BezierConfig absolute_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
};

} // namespace engine
