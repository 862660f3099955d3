#pragma once

#include "engine/base/json.h"
#include "playtest/driver.h"

namespace playtest {

/// What a script can see of the game, as one object. What the loaded scene does not have is null.
engine::Json ReadState(Driver& driver);

}  // namespace playtest
