#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

/// Calls its listeners in the order they connected. An emit allocates nothing and walks the list as it was
/// when it began, so listeners may connect and disconnect meanwhile; those whose receiver is gone are
/// skipped. Connecting and disconnecting take about the same time however many listen, for a level may
/// hold thousands of them.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    /// Connecting the same method of the same receiver again changes nothing.
    void Connect(Listener listener) {
        List& list = Editable();
        if (const auto identity = listener.IdentityOf()) {
            const auto [place, isNew] = places_.try_emplace(*identity, list.size());
            if (!isNew && list[place->second]) return;
            // One whose receiver is gone stays where it was, skipped, until the list is tidied.
            place->second = list.size();
        }
        list.push_back(std::move(listener));
        Tidy(list);
    }
    template <class Receiver, class Handler>
    void Connect(Receiver* receiver, Handler handler) {
        Connect(Listener{receiver, std::move(handler)});
    }

    void Disconnect(const Listener& listener) {
        const auto identity = listener.IdentityOf();
        const auto place = identity ? places_.find(*identity) : places_.end();
        if (place == places_.end()) return;
        List& list = Editable();
        Empty(list, place->second);
        places_.erase(place);
        Tidy(list);
    }
    template <class Receiver, class Method>
    void Disconnect(Receiver* receiver, Method method) {
        Disconnect(Listener{receiver, method});
    }
    void DisconnectAll(const Tracked* receiver) {
        List& list = Editable();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].IsFor(receiver)) continue;
            if (const auto identity = list[i].IdentityOf()) places_.erase(*identity);
            Empty(list, i);
        }
        Tidy(list);
    }
    void Clear() {
        listeners_.reset();
        places_.clear();
        holes_ = 0;
        kept_ = 0;
    }

    void Emit(Args... args) const {
        if (const auto snapshot = listeners_) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;
    /// Below this, a list is not worth tidying.
    static constexpr std::size_t kFewest = 16;

    /// The list that no emit is walking.
    List& Editable() {
        if (listeners_.use_count() != 1)
            listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List{});
        return *listeners_;
    }

    /// Leaves a hole, which keeps the places of the others.
    void Empty(List& list, std::size_t index) {
        list[index] = {};
        ++holes_;
    }

    /// Drops the holes and those whose receiver is gone once they could be half the list, which spreads its
    /// cost over the changes that made them.
    void Tidy(List& list) {
        if (holes_ * 2 <= list.size() && list.size() < std::max(2 * kept_, kFewest)) return;
        std::erase_if(list, [](const Listener& listener) { return !listener; });
        places_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (const auto identity = list[i].IdentityOf()) places_[*identity] = i;
        }
        holes_ = 0;
        kept_ = list.size();
    }

    std::shared_ptr<List> listeners_;
    /// Where in the list each listener with an identity is.
    std::map<typename Listener::Identity, std::size_t> places_;
    std::size_t holes_ = 0;
    /// The length of the list when it was last tidied.
    std::size_t kept_ = 0;
};

}  // namespace engine
