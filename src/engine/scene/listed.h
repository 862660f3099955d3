#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A component that systems can list without searching the scene: `T::AllLive()` holds every live one, in no
/// particular order. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
template <class T>
class Listed : public Component {
public:
    static const std::vector<T*>& AllLive() { return all_; }

protected:
    void OnEnable() override {
        slot_ = all_.size();
        all_.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        Listed& last = *all_.back();
        last.slot_ = slot_;
        all_[slot_] = all_.back();
        all_.pop_back();
    }

private:
    static inline std::vector<T*> all_;
    std::size_t slot_ = 0;
};

}  // namespace engine
