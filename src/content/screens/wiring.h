#pragma once

#include <functional>
#include <string>

#include "content/sound.h"
#include "content/theme/layout.h"
#include "core/events/events.h"
#include "kit/view.h"

namespace content {

template <class Event>
class EventBinding : public engine::Component {
public:
    explicit EventBinding(std::function<void()> binding) : binding_(std::move(binding)) {}

private:
    void OnStart() override { KestrumPlugin::EventManager::AddListener(this, &EventBinding::Run); }
    void Run(const Event& /*event*/) { binding_(); }

    std::function<void()> binding_;
};

/// An element with a view, which is hidden until it is shown.
View& AddView(engine::SceneObject& parent, std::string name, const Place& place = Stretch());

/// Runs a binding when the object starts, after everything built before it has started.
void WhenStarted(engine::SceneObject& object, std::function<void()> binding);
/// Runs a binding whenever one of these events is raised, for as long as the object lives.
template <class... Event>
void WhenRaised(engine::SceneObject& object, const std::function<void()>& binding) {
    (object.Add<EventBinding<Event>>(binding), ...);
}

/// Grows the element from nothing, with an overshoot.
void PopIn(engine::SceneObject& element, float delay = 0);
/// The same, each time the view is shown.
void PopInOnShow(View& view, engine::SceneObject& element, float delay = 0);

}  // namespace content
