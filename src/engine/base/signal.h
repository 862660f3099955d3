#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

/// Calls its listeners in the order they connected. An emit allocates nothing and walks the list as it was
/// when it began, so listeners may connect and disconnect meanwhile; those whose receiver is gone are
/// skipped.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    /// Connecting the same method of the same receiver again changes nothing.
    void Connect(Listener listener) {
        auto same = [&](const Listener& other) { return other && other.IsSameAs(listener); };
        if (listeners_ && std::any_of(listeners_->begin(), listeners_->end(), same)) return;
        List list = LivingExcept(same);
        list.push_back(std::move(listener));
        Replace(std::move(list));
    }
    template <class Receiver, class Handler>
    void Connect(Receiver* receiver, Handler handler) {
        Connect(Listener{receiver, std::move(handler)});
    }

    void Disconnect(const Listener& listener) {
        Replace(LivingExcept([&](const Listener& other) { return other.IsSameAs(listener); }));
    }
    template <class Receiver, class Method>
    void Disconnect(Receiver* receiver, Method method) {
        Disconnect(Listener{receiver, method});
    }
    void DisconnectAll(const Tracked* receiver) {
        Replace(LivingExcept([&](const Listener& other) { return other.IsFor(receiver); }));
    }
    void Clear() { listeners_.reset(); }

    bool HasListeners() const { return listeners_ != nullptr; }

    void Emit(Args... args) const {
        if (const auto snapshot = listeners_) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    template <class Unwanted>
    List LivingExcept(Unwanted unwanted) const {
        List list;
        if (!listeners_) return list;
        list.reserve(listeners_->size() + 1);
        for (const Listener& listener : *listeners_) {
            if (listener && !unwanted(listener)) list.push_back(listener);
        }
        return list;
    }

    void Replace(List list) {
        listeners_ = list.empty() ? nullptr : std::make_shared<const List>(std::move(list));
    }

    std::shared_ptr<const List> listeners_;
};

}  // namespace engine
