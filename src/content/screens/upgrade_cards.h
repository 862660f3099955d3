#pragma once

#include "content/theme/layout.h"
#include "screens/start/upgrade_buttons.h"

namespace content {

/// The cards of the start screen, best about 300 by 340.
IncreaseNumberButton& AddNumberCard(engine::SceneObject& parent, const Place& place,
                                    AdNotAvailablePanel& notice);
IncreaseIncomeButton& AddIncomeCard(engine::SceneObject& parent, const Place& place,
                                    AdNotAvailablePanel& notice);

}  // namespace content
