#pragma once

#include <string>

#include "core/data/skins_data_db.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

/// The authored data of one skin. It is shared, and never changes while the game runs.
struct SkinSO {
    const ::SkinIdSO* SkinIdSO = nullptr;
    ::SkinType SkinType = ::SkinType::None;
    std::string SkinName;
    /// The number of levels played at which it becomes available; 0 for from the start.
    int CompleteMissionsToUnlock = 0;
    int SkinPrice = 0;
    engine::Sprite SkinSprite;
    engine::Sprite SkinLockedSprite;
    /// The preview model's local position, and its Euler angles.
    engine::Vec3 SkinPosition{0};
    engine::Vec3 SkinRotation{0};
    engine::Prefab SkinModelPrefab;
    /// What the runner's digits wear.
    engine::MaterialRef Material;
    /// Granted as a reward, and never sold for cash.
    bool IsPremium = false;
};

struct StatSO {
    std::string StatName;
    /// A percentage.
    int StatValue = 0;
};
