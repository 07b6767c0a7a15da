/*
 * Deletes objects when their count reaches zero and keeps the shared list of delayed releases.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

// The object may be gone on return, so callers must not touch it without another reference.
void Ref::release() {
    assert(referenceCount_ > 0 && "released more often than retained");
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Take the list first: a destructor may autorelease further objects.
    std::vector<Ref*> pending;
    pending.swap(objects_);
    // An object added twice is released twice, so each autorelease() needs its own reference.
    for (Ref* object : pending)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
