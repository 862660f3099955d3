#pragma once

#include <functional>
#include <vector>

struct SkinSO;

/// Tells whether the player owns the skin.
using OwnsSkin = std::function<bool(const SkinSO&)>;

/// Whether the saved records hold the skin as owned.
bool IsSkinOwned(const SkinSO& skin);

/// The entry of a list with one skin for each completed level, for the `levelNo`-th: its last entry serves
/// every later level. The list is never empty.
const SkinSO& ListedSkin(const std::vector<const SkinSO*>& list, int levelNo);

/// The skin that completing the `levelNo`-th level leads toward: the one listed for it, or else the next one
/// listed that the player lacks, round to the first, so that a skin passed over once comes back. Null once
/// they own every skin listed, so that nobody is asked to watch a video for a skin they have.
const SkinSO* SkinOnOffer(const std::vector<const SkinSO*>& list, int levelNo,
                          const OwnsSkin& owns = IsSkinOwned);
