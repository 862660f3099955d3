#pragma once

#include "core/events/events.h"
#include "engine/scene/scene_object.h"

namespace playtest {

enum class Outcome { None, Won, Failed };

/// Hears how the run of the loaded scene ends. A revive takes a fail back.
class OutcomeWatcher : public engine::Tracked {
public:
    OutcomeWatcher();

    Outcome Current() const { return scene_ ? outcome_ : Outcome::None; }

private:
    template <class Event, Outcome outcome>
    void Note(const Event&);

    Outcome outcome_ = Outcome::None;
    engine::Ref<engine::SceneObject> scene_;
};

}  // namespace playtest
