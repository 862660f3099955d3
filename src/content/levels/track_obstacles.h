#pragma once

#include "content/levels/site.h"

namespace content {

/// A plus or a minus flag, by the entry's kind.
void AddFlag(const Site& site, const Entry& entry);
void AddMinusBox(const Site& site, const Entry& entry);
void AddCutterBox(const Site& site, const Entry& entry);
/// One that cuts or one that breaks, by the entry's kind.
void AddSaw(const Site& site, const Entry& entry);
void AddRedBlock(const Site& site, const Entry& entry);

}  // namespace content
