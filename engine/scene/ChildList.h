// A node's children in drawing order (local z-order, then order of arrival), kept so that a
// frame that reorders, adds or removes many of them costs one pass and one sort, not one shift
// of the whole list per change.
//
// The list is a sorted run followed by a tail of children not placed yet (added out of order,
// or given a new z-order). Every entry keeps its order key beside it, so a placed child is
// found by binary search; a child that leaves its place leaves a hole that keeps the key, so
// the run stays searchable. Reading the list (ordered()) closes the holes and merges the
// tail into the run. A few reorders between reads are done in place at once, which is as
// cheap as it gets for the common case of one change.
//
// The list only orders pointers: retaining, parents and life-cycle hooks are the node's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Node;

struct ChildOrderKey {
    int z = 0;
    uint64_t arrival = 0;

    friend bool operator<(const ChildOrderKey& a, const ChildOrderKey& b) {
        return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
    }
    friend bool operator==(const ChildOrderKey&, const ChildOrderKey&) = default;
};

// What the list keeps in each child it holds (Node has one): where the child waits while it
// is in the tail.
struct ChildListSlot {
    bool inTail = false;
    size_t tailIndex = 0;
};

class ChildList {
public:
    // How many reorders between two reads are done in place before the rest wait for the read.
    static constexpr unsigned kInPlaceMovesPerRead = 8;

    void add(Node* child, ChildOrderKey key);
    // `key` is the child's key in the list (before any change).
    void remove(Node* child, ChildOrderKey key);
    void reorder(Node* child, ChildOrderKey oldKey, ChildOrderKey newKey);

    // Every child in order, without holes. The reference stays valid until the next change.
    const std::vector<Node*>& ordered();
    size_t size() const { return nodes_.size() - holes_; }
    bool empty() const { return size() == 0; }
    // The raw entries, holes (null) and tail included, for walks whose order does not matter
    // or that must survive changes made while they run.
    const std::vector<Node*>& entries() const { return nodes_; }

private:
    static ChildListSlot& slotOf(Node* child);
    bool isTidy() const { return holes_ == 0 && placed_ == nodes_.size(); }
    size_t findPlaced(ChildOrderKey key) const;
    void pushToTail(Node* child, ChildOrderKey key);
    void removeFromTail(Node* child);
    void leaveHole(size_t index);
    void trimTrailingHoles();
    void moveInPlace(size_t from, ChildOrderKey newKey);
    void closeHoles();
    void mergeTail();

    std::vector<Node*> nodes_;        // [0, placed_) sorted with holes, then the tail
    std::vector<ChildOrderKey> keys_; // the key of each entry; a hole keeps its key
    size_t placed_ = 0;
    size_t holes_ = 0;
    unsigned movesSinceRead_ = 0;
};

} // namespace engine
