// The headless test harness: a fresh director with a view of a chosen frame size, simulated
// time in whole frames of 1/60 s, injected touches, node lookup and the captured log.
//
// #include "support/Harness.h"
//   HeadlessHarness h({1920, 1080});
//   h.runScene(MyScene::create());   // the scene enters on the first frame
//   h.advance(0.5f);                 // 30 frames
//   h.tap(1, {100, 200});
//   EXPECT_TRUE(h.log().contains("..."));
//
// Touches are delivered at once through the director's input step (time does not move); call
// step() or advance() to let the game react over time. Destroying the harness (or reset())
// tears the director down (scenes, actions, schedules, listeners); the other globals are reset
// around each test by engine::resetGlobals(), which FreshProcessTest runs.
#pragma once

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

class HeadlessHarness {
public:
    static constexpr engine::Size kDefaultFrameSize{1920, 1080};
    static constexpr float kFrameSeconds = engine::HeadlessDriver::kFrameSeconds;

    explicit HeadlessHarness(engine::Size frameSize = kDefaultFrameSize);
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    // Tears the director down and starts again with the same frame size. The other globals
    // are reset by engine::resetGlobals() (FreshProcessTest).
    void reset();

    engine::View* view() const;
    void setDesignResolution(float width, float height, engine::ResolutionPolicy policy);

    // Runs the scene as the director's first (or next) scene and steps one frame so it is running.
    void runScene(engine::Scene* scene);
    engine::Scene* runningScene() const;

    void step(int frames = 1);
    // Whole frames: the first frame at or after `seconds` of simulated time.
    void advance(float seconds);
    uint64_t frames() const;
    // Simulated seconds since the harness started.
    double elapsedSeconds() const { return static_cast<double>(frames()) * kFrameSeconds; }

    // Fingers in design units; each call is one event.
    void touchDown(int id, engine::Vec2 location);
    void touchMove(int id, engine::Vec2 location);
    void touchUp(int id, engine::Vec2 location);
    void touchCancel(int id, engine::Vec2 location);
    // One event of several fingers.
    void touches(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points);
    // Down and up at the same place.
    void tap(int id, engine::Vec2 location);
    // A tap on the centre of the node's content, wherever it is on screen.
    void tapNode(const engine::Node* node, int id = 1);

    // Steps frames until done() holds or maxSeconds of simulated time have passed; returns
    // whether it held.
    bool advanceUntil(const std::function<bool()>& done, float maxSeconds);

    // Depth-first search below root (the running scene by default), root included.
    engine::Node* findByTag(int tag, engine::Node* root = nullptr) const;
    engine::Node* findByName(const std::string& name, engine::Node* root = nullptr) const;
    std::vector<engine::Node*> findAllByTag(int tag, engine::Node* root = nullptr) const;

    engine::LogCapture& log() { return *log_; }

private:
    void start();

    engine::Size frameSize_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<engine::LogCapture> log_;
};
