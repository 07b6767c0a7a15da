/*
 * Steps the running actions of each target and drops them when they finish or are stopped. A live
 * target has one Entry, owned by entries_ and found through byTarget_. During update no slot or
 * entry is erased: a stopped action leaves an empty slot and an emptied entry is marked dead, so
 * the loop's indices and references stay valid. The sweep after the loop erases both, and the
 * targets are released last. Outside update, stopping an action erases it at once.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// The paused argument counts only when the target has no entry yet. An action added to a known
// target follows that entry's current pause state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Entry* entry = entryFor(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        byTarget_[target] = entry;
        entries_.push_back(std::move(created));
    }
    // An action added in frame 8 gets firstFrame 9, so the pass of frame 8 skips it. It is stored
    // before it starts, so the manager already holds it while startWithTarget runs.
    entry->actions.push_back({action, frame_ + 1});
    action->startWithTarget(target);
}

void ActionManager::stopAt(Entry& entry, size_t index) {
    // Taking the reference out first keeps the action alive through stop(), and code called from
    // there no longer finds it in the list.
    RefPtr<Action> action = std::move(entry.actions[index].action);
    if (!updating_)
        entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    if (action)
        action->stop();
}

// Outside update this frees an emptied entry, so callers must not touch their reference to it
// afterwards.
void ActionManager::dropIfEmpty(Entry& entry) {
    if (updating_) {
        // Empty slots are swept after the pass; the entry may be the one being stepped.
        bool any = std::any_of(entry.actions.begin(), entry.actions.end(),
                               [](const Running& r) { return r.action; });
        if (any)
            return;
    } else if (!entry.actions.empty()) {
        return;
    }
    entry.dead = true;
    hasDead_ = true;
    // The map key is read from entry.target, so this must come before the move below. If the node
    // gets another action in the same pass, it receives a new entry at the end of entries_.
    byTarget_.erase(entry.target.get());
    RefPtr<Node> target = std::move(entry.target);
    if (updating_) {
        releaseAfterUpdate_.push_back(std::move(target));
    } else {
        compact();
        target.reset(); // may delete the node, after the lists are consistent again
    }
}

void ActionManager::stopFirstWhere(const Node* target, const std::function<bool(const Action&)>& match) {
    Entry* entry = entryFor(target);
    if (!entry)
        return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        const Running& running = entry->actions[i];
        if (running.action && match(*running.action)) {
            stopAt(*entry, i);
            dropIfEmpty(*entry);
            return;
        }
    }
}

// The entry is found through the action's own target, so an action whose stop() has cleared its
// target is ignored.
void ActionManager::removeAction(Action* action) {
    if (action)
        stopFirstWhere(action->getTarget(), [action](const Action& a) { return &a == action; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    stopFirstWhere(target, [tag](const Action& a) { return a.getTag() == tag; });
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry)
        return;
    // Runs backwards because stopAt may erase the slot, which shifts only the slots already
    // visited.
    for (size_t i = entry->actions.size(); i-- > 0;) {
        const Running& running = entry->actions[i];
        if (running.action && running.action->getTag() == tag)
            stopAt(*entry, i);
    }
    dropIfEmpty(*entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (!entry)
        return;
    for (size_t i = entry->actions.size(); i-- > 0;)
        stopAt(*entry, i);
    dropIfEmpty(*entry);
}

void ActionManager::removeAllActions() {
    // The targets are collected first, since each removal below erases from entries_.
    std::vector<Node*> targets;
    for (auto& entry : entries_) {
        if (!entry->dead)
            targets.push_back(entry->target.get());
    }
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry)
        return nullptr;
    for (const Running& running : entry->actions) {
        if (running.action && running.action->getTag() == tag)
            return running.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry)
        return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Running& r) { return r.action; }));
}

// Does nothing for a target without actions, and the pause is not remembered for actions added
// later.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = entryFor(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target))
        entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries added during the pass lie beyond this count and wait for the next frame. Growth of
    // the vector moves the pointers but not the entries, so the reference below stays valid.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // Index loop with a fresh bound: actions may be added or stopped by the actions themselves.
        for (size_t j = 0; j < entry.actions.size(); ++j) {
            // Checked before every action, so one that pauses or clears its own target also holds
            // back the actions after it in this pass.
            if (entry.dead || entry.paused)
                break;
            if (!entry.actions[j].action || entry.actions[j].firstFrame > frame_)
                continue;
            RefPtr<Action> action = entry.actions[j].action;
            action->step(dt);
            // The step may have stopped this action itself. Its slot is then empty, and stop()
            // must not be called a second time.
            if (j < entry.actions.size() && entry.actions[j].action == action && action->isDone()) {
                entry.actions[j].action.reset();
                action->stop();
                dropIfEmpty(entry);
            }
        }
    }
    updating_ = false;
    for (auto& entry : entries_) {
        std::erase_if(entry->actions, [](const Running& r) { return !r.action; });
        if (!entry->dead && entry->actions.empty()) {
            entry->dead = true;
            hasDead_ = true;
            byTarget_.erase(entry->target.get());
            releaseAfterUpdate_.push_back(std::move(entry->target));
        }
    }
    compact();
    // Targets whose last action ended this frame are released only now.
    std::vector<RefPtr<Node>> release = std::move(releaseAfterUpdate_);
    // Clearing a local list means that a node destructor calling back into the manager cannot
    // alter the list being emptied.
    release.clear();
}

void ActionManager::compact() {
    if (!hasDead_)
        return;
    hasDead_ = false;
    // The remaining entries keep their relative order, and with it the order in which targets run.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

} // namespace engine
