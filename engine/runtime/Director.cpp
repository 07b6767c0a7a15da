/*
 * Runs the frame loop and carries out scene changes. A scene request only fills nextScene_; the
 * next mainLoop applies it before input, posted tasks, timers, actions and drawing, so the running
 * scene is not swapped halfway through a frame. A transition comes back through finishTransition,
 * whose flag keeps its incoming scene from being entered twice. Posted tasks are queued under
 * postedMutex_; the rest of the loop works without a lock.
 */
#include "engine/runtime/Director.h"

#include "engine/base/EngineCheck.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/runtime/View.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

#include <algorithm>

namespace engine {

namespace {

void cleanUpDroppedScene(Scene* dropped, const Scene* replacement, const Scene* running) {
    if (auto* transition = dynamic_cast<TransitionScene*>(dropped)) {
        Scene* incoming = transition->getInScene();
        // The incoming scene is spared when it is still in use: as the replacement, as the running
        // scene, or already running under its own power.
        if (incoming && incoming != replacement && incoming != running && !incoming->isRunning())
            incoming->cleanup();
    }
    dropped->cleanup();
}

} // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction may still ask for it.
    static Director* instance = new Director();
    return instance;
}

Director::Director() {
    // Whichever thread first calls getInstance makes this claim, so the first call belongs on the
    // main thread.
    claimMainThread();
}

void Director::setView(View* view) {
    view_ = view;
}

void Director::setAnimationInterval(double interval) {
    // Zero, negative and NaN intervals are ignored and the earlier one stays.
    if (interval > 0)
        animationInterval_ = interval;
}

void Director::runWithScene(Scene* scene) {
    if (runningScene_ || nextScene_)
        logWarning("runWithScene with a scene already set; replacing it");
    replaceScene(scene);
}

// A scene asked for and replaced before it ran never enters and never exits, but the actions,
// timers and listeners its creation set up hold its nodes: it is cleaned up as it is dropped,
// with the scene a dropped transition would have brought in.
void Director::replaceScene(Scene* scene) {
    if (!scene || !ENGINE_CHECK_MAIN_THREAD("replaceScene"))
        return;
    RefPtr<Scene> dropped = std::move(nextScene_);
    // Asking again for the pending scene must not clean it up, and neither may dropping a request
    // that named the running scene.
    if (dropped && dropped != scene && dropped != runningScene_ && !nextSceneAlreadyEntered_)
        cleanUpDroppedScene(dropped.get(), scene, runningScene_.get());
    nextScene_ = scene;
    nextSceneAlreadyEntered_ = false;
}

void Director::finishTransition(Scene* incoming) {
    nextScene_ = incoming;
    nextSceneAlreadyEntered_ = true;
}

bool Director::isTransitioning() const {
    return dynamic_cast<TransitionScene*>(runningScene_.get()) != nullptr;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size{};
}
Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size{};
}
Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2{};
}

// Going from scene A to B through transition T takes two passes. The first hands A to T and enters
// T; the second, after finishTransition(B), exits and cleans up T, then sends B only
// onEnterTransitionDidFinish.
void Director::applyPendingScene() {
    if (!nextScene_)
        return;
    // Emptied before any callback runs, so a replaceScene made from onExit or onEnter stays queued
    // for the next frame.
    RefPtr<Scene> next = std::move(nextScene_);
    bool alreadyEntered = nextSceneAlreadyEntered_;
    nextSceneAlreadyEntered_ = false;
    if (next == runningScene_)
        return; // replacing a scene by itself changes nothing
    RefPtr<Scene> previous = std::move(runningScene_);
    auto* nextTransition = dynamic_cast<TransitionScene*>(next.get());
    bool previousIsTransition = dynamic_cast<TransitionScene*>(previous.get()) != nullptr;

    if (previous && nextTransition && !previousIsTransition) {
        // The outgoing scene keeps running under the transition, which tears it down.
        nextTransition->setOutgoingScene(previous.get());
    } else if (previous) {
        // A transition replaced by another transition also ends here instead of being handed on. A
        // scene that is no longer running gets no second exit, only the cleanup.
        if (previous->isRunning()) {
            previous->onExitTransitionDidStart();
            previous->onExit();
        }
        previous->cleanup();
    }
    runningScene_ = next;
    ++sceneChanges_;
    if (!alreadyEntered)
        next->onEnter();
    if (!nextTransition)
        next->onEnterTransitionDidFinish();
}

void Director::queueTouchEvent(TouchPhase phase, std::vector<TouchPoint> points) {
    if (points.empty())
        return;
    inputQueue_.push_back({phase, std::move(points)});
}

void Director::deliverQueuedInput() {
    // Touches queued by a handler during this loop wait for the next frame.
    std::vector<QueuedTouches> queue = std::move(inputQueue_);
    inputQueue_.clear();
    for (const QueuedTouches& event : queue) {
        eventDispatcher_.setEnabled(!isTransitioning());
        eventDispatcher_.dispatchTouchEvent(event.phase, event.points, runningScene_.get());
    }
}

void Director::postToMainThread(std::function<void()> task) {
    if (!task)
        return;
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(task));
}

int Director::addFrameTask(std::function<void()> task) {
    int id = nextFrameTaskId_++;
    frameTasks_.push_back({id, std::move(task)});
    return id;
}

void Director::removeFrameTask(int id) {
    std::erase_if(frameTasks_, [id](const FrameTask& t) { return t.id == id; });
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        // The tasks run outside the lock: one that posts another would otherwise lock the same
        // mutex twice. What it posts runs next frame.
        std::lock_guard<std::mutex> lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (auto& task : tasks)
        task();
    // Copy: a task may add or remove frame tasks.
    std::vector<FrameTask> frameTasks = frameTasks_;
    for (auto& frameTask : frameTasks) {
        // If task 1 removes task 2 and adds task 4 while 1, 2 and 3 are listed, this frame runs 1
        // and 3, and 4 starts next frame.
        bool stillThere = std::any_of(frameTasks_.begin(), frameTasks_.end(),
                                      [&](const FrameTask& t) { return t.id == frameTask.id; });
        if (stillThere && frameTask.task)
            frameTask.task();
    }
}

void Director::mainLoop(float dt) {
    if (ended_ || !ENGINE_CHECK_MAIN_THREAD("mainLoop"))
        return;
    // An end request takes effect at the start of a frame, so a frame already under way finishes
    // first. After that mainLoop does nothing until reset clears ended_.
    if (endRequested_) {
        tearDownScenes();
        ended_ = true;
        AutoreleasePool::instance().drain();
        return;
    }
    deltaTime_ = dt;
    ++totalFrames_;
    frameStart_ = std::chrono::steady_clock::now();

    // The scene change comes first, so touches queued before it go to the new scene.
    applyPendingScene();
    deliverQueuedInput();
    runPostedTasks();

    actionManager_.beginFrame();
    scheduler_.update(dt);
    actionManager_.update(dt);

    if (drawEveryFrame_ || drawRequested_)
        drawFrame();
    // Drained last, so objects autoreleased during the frame outlast its drawing.
    AutoreleasePool::instance().drain();
}

void Director::drawFrame() {
    // Cleared before the visit, so a draw requested during it counts for the next frame.
    drawRequested_ = false;
    drawList_.clear();
    if (runningScene_)
        runningScene_->visit(drawList_);
    // The scene is visited even without a renderer or view. With no running scene the list is
    // empty and the renderer still gets the clear colour.
    if (renderer_ && view_) {
        Rect viewport = view_->getViewportRect();
        renderer_->setViewport(view_->getFrameSize(), viewport.origin, view_->getScaleX(),
                               view_->getScaleY());
        renderer_->render(drawList_, clearColor_);
    }
}

void Director::tearDownScenes() {
    // The running scene goes first: if its exit callbacks ask for another scene, that one lands in
    // nextScene_ and is cleaned up below.
    if (RefPtr<Scene> running = std::move(runningScene_)) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    if (RefPtr<Scene> next = std::move(nextScene_)) {
        // Entered already when it is a finished transition's incoming scene.
        if (next->isRunning())
            next->onExit();
        next->cleanup();
    }
    nextSceneAlreadyEntered_ = false;
}

void Director::reset() {
    // Scenes are torn down while the managers and the view are still in place, since exit
    // callbacks may use them. The calls below then clear what those callbacks left behind.
    tearDownScenes();
    AutoreleasePool::instance().drain();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setEnabled(true);
    inputQueue_.clear();
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted_.clear();
    }
    drawList_.clear();
    view_.reset();
    renderer_ = nullptr;
    animationInterval_ = kDefaultAnimationInterval;
    animating_ = true;
    displayStats_ = false;
    drawEveryFrame_ = true;
    drawRequested_ = false;
    endRequested_ = false;
    ended_ = false;
    totalFrames_ = 0;
    sceneChanges_ = 0;
    deltaTime_ = 0;
    clearColor_ = {0, 0, 0, 255};
    // Releases made by the teardown may have autoreleased more.
    AutoreleasePool::instance().drain();
}

namespace {
const GlobalReset kReset{ResetStage::Scenes, "director", [] { Director::getInstance()->reset(); }};
} // namespace

} // namespace engine
