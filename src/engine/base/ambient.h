#pragma once

#include <utility>

#include "engine/base/error.h"

namespace engine {

/// Base of a system that code reaches from anywhere as `T::Get()`. Constructing one puts it in force until
/// it is destroyed, so a test swaps in its own by declaring it.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Get() {
        if (!current_) Panic(__PRETTY_FUNCTION__);
        return static_cast<T&>(*current_);
    }

protected:
    Ambient() : previous_(std::exchange(current_, this)) {}
    ~Ambient() { current_ = previous_; }

private:
    static inline Ambient* current_ = nullptr;
    Ambient* previous_;
};

}  // namespace engine
