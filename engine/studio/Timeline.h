// The timeline of a node file as an action: run it on a node that NodeFile::load built from the
// same file, then pick what to play. It finds the animated nodes by their names under the
// target when it starts, and applies the tracks' values at its current frame every step.
//
//     Node* rice = NodeFile::load("GameAction/GameSceneAct/RiceNode.csb");
//     Timeline* timeline = NodeFile::loadTimeline("GameAction/GameSceneAct/RiceNode.csb");
//     rice->runAction(timeline);
//     timeline->gotoFrameAndPlay(35, 65, 0, true); // close the lid, then loop the cooking
//
// Frames advance by dt × 60 × speed. The frame a play starts on is applied at once. A play that
// does not loop stops on its end frame (left applied) and the action is then done.
#pragma once

#include "engine/action/Action.h"
#include "engine/studio/NodeFileData.h"
#include "engine/studio/TimelinePlayhead.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Timeline : public Action {
public:
    static Timeline* create(std::shared_ptr<const NodeFileDescription> file);

    // Frames start..the last frame of the timeline.
    void gotoFrameAndPlay(int startIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    // Frames start..end beginning at current (which may lie before start: see TimelinePlayhead).
    void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    // Shows one frame and holds it.
    void gotoFrameAndPause(int frameIndex);
    // The named animation's range; an unknown name is logged and changes nothing.
    void play(const std::string& animationName, bool loop);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return playhead_.isPlaying() && !paused_; }

    void setTimeSpeed(float speed) { speed_ = speed; }
    float getTimeSpeed() const { return speed_; }
    int getCurrentFrame() const { return playhead_.currentFrame(); }
    int getStartFrame() const { return playhead_.startFrame(); }
    int getEndFrame() const { return playhead_.endFrame(); }
    int getDuration() const { return file_->duration; }

    // Called each time the end frame of the range is reached (every lap when looping).
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }

    bool IsAnimationInfoExists(const std::string& animationName) const;
    // The named range; start and end 0 when there is no such animation.
    AnimationInfo getAnimationInfo(const std::string& animationName) const;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return finished_; }

    bool init(std::shared_ptr<const NodeFileDescription> file);

protected:
    Timeline() = default;
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    struct Binding {
        const Track* track;
        RefPtr<Node> node;
        // Pictures are set only when the key changes, so a missing one is looked for once.
        std::string appliedPicture;
    };

    void bind(const NodeFileNode& description, Node* node);
    void applyCurrentFrame();

    std::shared_ptr<const NodeFileDescription> file_;
    std::vector<Binding> bindings_;
    TimelinePlayhead playhead_;
    float speed_ = 1;
    bool paused_ = false;
    bool finished_ = false;
    std::function<void()> lastFrameCallback_;
};

} // namespace engine
