#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

/// A call that is tied to its receiver and skipped once the receiver is gone. Written `{this, &T::Method}`
/// or `{this, [this] { ... }}`.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Receiver, class Handler>
    Callback(Receiver* receiver, Handler handler) : receiver_(receiver), life_(receiver->Life()) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            method_ = std::bit_cast<MethodBits>(handler);
            call_ = [receiver, handler](Args... args) { (receiver->*handler)(args...); };
        } else {
            call_ = std::move(handler);
        }
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return !life_.expired(); }

    void operator()(Args... args) const {
        if (*this) call_(args...);
    }

    using MethodBits = std::array<std::uintptr_t, 2>;
    /// The receiver and its method. Two callbacks of the same identity are the same call.
    using Identity = std::pair<const Tracked*, MethodBits>;

    bool IsFor(const Tracked* receiver) const { return receiver_ == receiver; }
    /// None for a lambda, which is the same as nothing else.
    std::optional<Identity> IdentityOf() const {
        if (method_ == MethodBits{}) return std::nullopt;
        return Identity{receiver_, method_};
    }

private:
    const Tracked* receiver_ = nullptr;
    std::weak_ptr<const void> life_;
    MethodBits method_{};
    std::function<void(Args...)> call_;
};

}  // namespace engine
