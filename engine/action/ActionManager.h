// Runs the actions of every node, once per frame, in the order the targets got their first
// action. One per director.
//
// A target is retained while it has actions, and kept alive until the end of the frame's
// action pass even when its last action removes it from the scene. Actions added during the
// pass (or during the frame's timers) first run in the next frame: they started at this
// frame's time, so this frame's dt is not theirs.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Marks the start of a frame's timed step; call before the scheduler runs.
    void beginFrame() { ++frame_; }
    void update(float dt);

private:
    struct Running {
        RefPtr<Action> action;
        uint64_t firstFrame = 0;
    };
    struct Entry {
        RefPtr<Node> target;
        std::vector<Running> actions;
        bool paused = false;
        bool dead = false;
    };

    Entry* entryFor(const Node* target) const;
    void stopAt(Entry& entry, size_t index);
    void stopFirstWhere(const Node* target, const std::function<bool(const Action&)>& match);
    void dropIfEmpty(Entry& entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    std::vector<RefPtr<Node>> releaseAfterUpdate_;
    uint64_t frame_ = 0;
    bool updating_ = false;
    bool hasDead_ = false;
};

} // namespace engine
