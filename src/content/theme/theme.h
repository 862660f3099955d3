#pragma once

// The whole widget kit, for the files that lay out a screen.
#include "content/theme/buttons.h"
#include "content/theme/colors.h"
#include "content/theme/effects.h"
#include "content/theme/layout.h"
#include "content/theme/meters.h"
#include "content/theme/panels.h"
#include "content/theme/text.h"
