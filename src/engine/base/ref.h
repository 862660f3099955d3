#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/base/error.h"

namespace engine {

/// Base of everything that a `Ref`, a callback or a tween can outlive.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Life() const { return life_; }

protected:
    /// For one that must not go to the heap: `life` is any pointer that nobody else owns.
    explicit Tracked(std::shared_ptr<const void> life) : life_(std::move(life)) {}
    ~Tracked() = default;
    /// Counts as destroyed from now on, though the memory may stay a little longer.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A reference that does not own, and reads as empty once its target is destroyed. `T` derives from
/// `Tracked`, and need only be declared where a `Ref<T>` is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (target) life_ = target->Life();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) Panic(__PRETTY_FUNCTION__);
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
