#include "engine/scene/ChildList.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// A tail this short is inserted entry by entry; a longer one is merged in one pass.
constexpr size_t kTailInsertedOneByOne = 8;
} // namespace

ChildListSlot& ChildList::slotOf(Node* child) {
    return child->childListSlot_;
}

void ChildList::add(Node* child, ChildOrderKey key) {
    // The usual newcomer has the highest key so far and joins the end of the run directly.
    if (placed_ == nodes_.size() && (placed_ == 0 || keys_[placed_ - 1] < key)) {
        nodes_.push_back(child);
        keys_.push_back(key);
        ++placed_;
        return;
    }
    pushToTail(child, key);
}

void ChildList::remove(Node* child, ChildOrderKey key) {
    if (slotOf(child).inTail) {
        removeFromTail(child);
        return;
    }
    size_t index = findPlaced(key);
    if (index + 1 < nodes_.size()) {
        leaveHole(index);
        return;
    }
    nodes_.pop_back();
    keys_.pop_back();
    --placed_;
    trimTrailingHoles();
}

void ChildList::reorder(Node* child, ChildOrderKey oldKey, ChildOrderKey newKey) {
    ChildListSlot& slot = slotOf(child);
    if (slot.inTail) {
        keys_[slot.tailIndex] = newKey;
        return;
    }
    size_t index = findPlaced(oldKey);
    if (isTidy() && movesSinceRead_ < kInPlaceMovesPerRead) {
        ++movesSinceRead_;
        moveInPlace(index, newKey);
        return;
    }
    leaveHole(index);
    pushToTail(child, newKey);
}

const std::vector<Node*>& ChildList::ordered() {
    movesSinceRead_ = 0;
    if (holes_ > 0)
        closeHoles();
    if (placed_ < nodes_.size())
        mergeTail();
    return nodes_;
}

// Keys are unique (every arrival is new) and holes keep theirs, so the run is searchable and
// the entry found is the child with that key.
size_t ChildList::findPlaced(ChildOrderKey key) const {
    auto at = std::lower_bound(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(placed_), key);
    return static_cast<size_t>(at - keys_.begin());
}

void ChildList::pushToTail(Node* child, ChildOrderKey key) {
    ChildListSlot& slot = slotOf(child);
    slot.inTail = true;
    slot.tailIndex = nodes_.size();
    nodes_.push_back(child);
    keys_.push_back(key);
}

// The tail has no order: the last entry takes the leaving one's place.
void ChildList::removeFromTail(Node* child) {
    ChildListSlot& slot = slotOf(child);
    const size_t last = nodes_.size() - 1;
    if (slot.tailIndex != last) {
        nodes_[slot.tailIndex] = nodes_[last];
        keys_[slot.tailIndex] = keys_[last];
        slotOf(nodes_[slot.tailIndex]).tailIndex = slot.tailIndex;
    }
    nodes_.pop_back();
    keys_.pop_back();
    slot.inTail = false;
    trimTrailingHoles();
}

void ChildList::leaveHole(size_t index) {
    nodes_[index] = nullptr;
    ++holes_;
}

// Holes at the very end can go at once, so that removing the last child again and again never
// leaves work for the next read.
void ChildList::trimTrailingHoles() {
    if (placed_ != nodes_.size())
        return;
    while (placed_ > 0 && !nodes_[placed_ - 1]) {
        nodes_.pop_back();
        keys_.pop_back();
        --placed_;
        --holes_;
    }
}

// One entry of a tidy run to its new place, shifting only the entries in between.
void ChildList::moveInPlace(size_t from, ChildOrderKey newKey) {
    auto keyAt = [this](size_t i) { return keys_.begin() + static_cast<std::ptrdiff_t>(i); };
    auto nodeAt = [this](size_t i) { return nodes_.begin() + static_cast<std::ptrdiff_t>(i); };
    Node* moving = nodes_[from];
    size_t to;
    if (keys_[from] < newKey) {
        to = static_cast<size_t>(std::lower_bound(keyAt(from + 1), keyAt(placed_), newKey) - keyAt(0)) - 1;
        std::move(nodeAt(from + 1), nodeAt(to + 1), nodeAt(from));
        std::move(keyAt(from + 1), keyAt(to + 1), keyAt(from));
    } else {
        to = static_cast<size_t>(std::upper_bound(keyAt(0), keyAt(from), newKey) - keyAt(0));
        std::move_backward(nodeAt(to), nodeAt(from), nodeAt(from + 1));
        std::move_backward(keyAt(to), keyAt(from), keyAt(from + 1));
    }
    nodes_[to] = moving;
    keys_[to] = newKey;
}

void ChildList::closeHoles() {
    size_t kept = 0;
    for (size_t i = 0; i < placed_; ++i) {
        if (!nodes_[i])
            continue;
        nodes_[kept] = nodes_[i];
        keys_[kept] = keys_[i];
        ++kept;
    }
    const size_t tail = nodes_.size() - placed_;
    for (size_t i = 0; i < tail; ++i) {
        nodes_[kept + i] = nodes_[placed_ + i];
        keys_[kept + i] = keys_[placed_ + i];
        slotOf(nodes_[kept + i]).tailIndex = kept + i;
    }
    nodes_.resize(kept + tail);
    keys_.resize(kept + tail);
    placed_ = kept;
    holes_ = 0;
}

// Expects no holes: sorts the tail and merges it into the run.
void ChildList::mergeTail() {
    std::vector<std::pair<ChildOrderKey, Node*>> tail;
    tail.reserve(nodes_.size() - placed_);
    for (size_t i = placed_; i < nodes_.size(); ++i) {
        slotOf(nodes_[i]).inTail = false;
        tail.emplace_back(keys_[i], nodes_[i]);
    }
    std::sort(tail.begin(), tail.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nodes_.resize(placed_);
    keys_.resize(placed_);
    if (tail.size() <= kTailInsertedOneByOne) {
        for (const auto& [key, node] : tail) {
            auto at = std::upper_bound(keys_.begin(), keys_.end(), key);
            nodes_.insert(nodes_.begin() + (at - keys_.begin()), node);
            keys_.insert(at, key);
        }
    } else {
        std::vector<Node*> nodes;
        std::vector<ChildOrderKey> keys;
        nodes.reserve(placed_ + tail.size());
        keys.reserve(placed_ + tail.size());
        size_t run = 0;
        for (const auto& [key, node] : tail) {
            for (; run < placed_ && keys_[run] < key; ++run) {
                nodes.push_back(nodes_[run]);
                keys.push_back(keys_[run]);
            }
            nodes.push_back(node);
            keys.push_back(key);
        }
        nodes.insert(nodes.end(), nodes_.begin() + static_cast<std::ptrdiff_t>(run), nodes_.end());
        keys.insert(keys.end(), keys_.begin() + static_cast<std::ptrdiff_t>(run), keys_.end());
        nodes_ = std::move(nodes);
        keys_ = std::move(keys);
    }
    placed_ = nodes_.size();
}

} // namespace engine
