// Weak handles: a Ref reads null once the object it points at has been destroyed.
#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at: owns a liveness token that Refs share.
class Tracked {
public:
    Tracked() : alive_(std::make_shared<bool>(true)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

    const std::shared_ptr<bool>& LifeToken() const { return alive_; }
    bool IsAlive() const { return *alive_; }

protected:
    // Marks the object dead before its memory goes (destruction is deferred to the frame's end).
    void MarkDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    Ref(const Ref<U>& other) : alive_(other.alive_), ptr_(other.ptr_) {}

    void Reset(T* p = nullptr) {
        ptr_ = p;
        alive_ = p ? std::shared_ptr<const bool>(p->LifeToken()) : nullptr;
    }

    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<const bool> alive_;
    T* ptr_ = nullptr;
};

}  // namespace engine
