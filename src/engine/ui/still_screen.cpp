/*
 * A screen counts when it has no canvas group of its own or that group's alpha has reached 1, so
 * one still fading in does not.
 */
#include "engine/ui/still_screen.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

bool StillScreen::IsAnyShown() {
    return std::ranges::any_of(AllLive(), [](const StillScreen* screen) {
        const CanvasGroup* group = screen->Object().Get<CanvasGroup>();
        return !group || group->alpha >= 1;
    });
}

}  // namespace engine
