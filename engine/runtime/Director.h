// The director runs the game one frame at a time and owns the per-game services: the
// scheduler, the action manager, the touch dispatcher, the view and the frame's draw list.
//
// A frame (mainLoop), in this order:
//   1. apply a pending scene change (runWithScene / replaceScene take effect here);
//   2. deliver queued input, then run the main-thread tasks posted since the last frame and the
//      registered frame tasks (finished asynchronous loads arrive this way);
//   3. the scheduler with the frame's dt: update callbacks and timers, then actions;
//   4. visit the running scene into the draw list;
//   5. draw the list through the renderer, when one is set;
//   6. drain the autorelease pool.
// Steps 4 and 5 run only in frames that are shown or captured: every frame by default (a
// window), and only the frames asked for when drawing every frame is off (headless runs).
// Nothing of the game's logic depends on them: transforms, boxes and hit tests are computed
// from the nodes themselves.
// Everything runs on the main thread (the one that made the director); postToMainThread is the
// one call other threads may make. Main-thread calls from elsewhere are refused (EngineCheck.h).
#pragma once

#include "engine/action/ActionManager.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/DrawList.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Renderer;
class Scene;
class View;

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

    static Director* getInstance();

    void setView(View* view);
    View* getView() const { return view_.get(); }
    // The frame interval the platform's loop aims for, in seconds.
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // The first scene; it starts at the next frame.
    void runWithScene(Scene* scene);
    // The running scene is replaced at the start of the next frame; the last call wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    // Counts the scenes that have started running (transitions included).
    uint64_t getSceneChangeCount() const { return sceneChanges_; }
    // True while the running scene is a transition (touches are not dispatched then).
    bool isTransitioning() const;

    // The frame loop: stopped, the platform runs no frames, so no time passes for the game.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Asks the platform to leave; the scenes are torn down at the next frame.
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // One frame of dt seconds (see the order above).
    void mainLoop(float dt);
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(Color4B color) { clearColor_ = color; }
    // The draw list of the last frame drawn.
    const DrawList& getDrawList() const { return drawList_; }
    // Whether every frame is visited and drawn (the default); off, only requested frames are.
    void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
    bool drawsEveryFrame() const { return drawEveryFrame_; }
    // The next frame is visited and drawn even when drawing every frame is off.
    void requestDraw() { drawRequested_ = true; }
    // Visits the running scene and draws it now, between frames: what steps 4 and 5 would
    // have drawn at the end of the last frame (a benchmark times the two apart this way).
    void drawFrame();

    // Input from the view, delivered in the next frame's input step.
    void queueTouchEvent(TouchPhase phase, std::vector<TouchPoint> points);
    // Delivers the queued input now, outside a frame (the test harness uses it).
    void deliverQueuedInput();
    // Thread-safe: the task runs on the main thread in the next frame's input step.
    void postToMainThread(std::function<void()> task);
    // A task run in every frame's input step, after the posted tasks, until removed.
    int addFrameTask(std::function<void()> task);
    // When the frame now running began (mainLoop's start): a frame task can tell how much of
    // the frame the input step has used already.
    std::chrono::steady_clock::time_point frameStart() const { return frameStart_; }
    void removeFrameTask(int id);

    // Back to a fresh director: scenes torn down and dropped, every timer, action, listener,
    // queued input and posted task gone, the view and renderer forgotten, the autorelease pool
    // drained. Frame tasks stay: the modules that registered them remove them.
    void reset();

    // The transition in progress hands over to its incoming scene, which is already running.
    void finishTransition(Scene* incoming);

private:
    Director();
    void applyPendingScene();
    void runPostedTasks();
    void tearDownScenes();

    RefPtr<View> view_;
    Renderer* renderer_ = nullptr;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool nextSceneAlreadyEntered_ = false;
    double animationInterval_ = kDefaultAnimationInterval;
    bool animating_ = true;
    bool displayStats_ = false;
    bool drawEveryFrame_ = true;
    bool drawRequested_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    uint64_t totalFrames_ = 0;
    uint64_t sceneChanges_ = 0;
    float deltaTime_ = 0;
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
    Color4B clearColor_{0, 0, 0, 255};

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    DrawList drawList_;

    struct QueuedTouches {
        TouchPhase phase;
        std::vector<TouchPoint> points;
    };
    std::vector<QueuedTouches> inputQueue_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    struct FrameTask {
        int id;
        std::function<void()> task;
    };
    std::vector<FrameTask> frameTasks_;
    int nextFrameTaskId_ = 1;
};

} // namespace engine
