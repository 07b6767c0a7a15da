// Intrusive reference counting.
//
// An object starts with one reference owned by whoever made it. `create(...)` functions hand
// it to the autorelease pool, which drops that reference when the pool drains (once per frame),
// so an object that nobody retained by then is deleted. `RefPtr<T>` is the owning handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++referenceCount_; }
    void release();
    // Gives up the caller's reference at the next drain of the autorelease pool.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    uint32_t referenceCount_ = 1;
};

// The pool of pending releases. There is one, drained by the director at the end of a frame
// (and by tests whenever they like).
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object) { objects_.push_back(object); }
    // Releases every object added so far. Objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Owning handle: retains on construction and assignment, releases on destruction.
template <typename T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : ptr_(p) {
        if (ptr_)
            ptr_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr_) {}
    RefPtr(RefPtr&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    template <typename U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(ptr_, o.ptr_);
        return *this;
    }

    void reset() {
        if (T* p = std::exchange(ptr_, nullptr))
            p->release();
    }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const RefPtr& o) const { return ptr_ == o.ptr_; }
    bool operator==(const T* p) const { return ptr_ == p; }

private:
    T* ptr_ = nullptr;
};

// Makes an object with new, runs its init(args...) and autoreleases it; null when init fails.
// Used by the static create() functions of nodes and actions.
template <typename T, typename... Args> T* makeAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
