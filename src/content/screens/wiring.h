#pragma once

#include <functional>
#include <string>

#include "content/sound.h"
#include "content/theme/layout.h"
#include "screens/kit/view.h"

namespace content {

/// An element with a view, which is hidden until it is shown.
View& AddView(engine::SceneObject& parent, std::string name, const Place& place = Stretch());

/// Runs a binding when the object starts, after everything built before it has started.
void WhenStarted(engine::SceneObject& object, std::function<void()> binding);
/// Grows the element from nothing, with an overshoot.
void PopIn(engine::SceneObject& element, float delay = 0);
/// The same, each time the view is shown.
void PopInOnShow(View& view, engine::SceneObject& element, float delay = 0);

}  // namespace content
