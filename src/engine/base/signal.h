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
        List& list = Editable();
        const auto same = [&](const Listener& other) { return other.IsSameAs(listener); };
        if (std::none_of(list.begin(), list.end(), same)) list.push_back(std::move(listener));
    }
    template <class Receiver, class Handler>
    void Connect(Receiver* receiver, Handler handler) {
        Connect(Listener{receiver, std::move(handler)});
    }

    void Disconnect(const Listener& listener) {
        std::erase_if(Editable(), [&](const Listener& other) { return other.IsSameAs(listener); });
    }
    template <class Receiver, class Method>
    void Disconnect(Receiver* receiver, Method method) {
        Disconnect(Listener{receiver, method});
    }
    void DisconnectAll(const Tracked* receiver) {
        std::erase_if(Editable(), [&](const Listener& other) { return other.IsFor(receiver); });
    }
    void Clear() { listeners_.reset(); }

    void Emit(Args... args) const {
        if (const auto snapshot = listeners_) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    /// The living listeners, in a list that no emit is walking.
    List& Editable() {
        if (listeners_.use_count() != 1)
            listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List{});
        std::erase_if(*listeners_, [](const Listener& listener) { return !listener; });
        return *listeners_;
    }

    std::shared_ptr<List> listeners_;
};

}  // namespace engine
