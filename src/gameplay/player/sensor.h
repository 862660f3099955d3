#pragma once

#include <vector>

#include "engine/scene/component.h"

class EnemyNumber;

/// The magnet's reach: it lists the track numbers that come into it.
class Sensor : public engine::Component {
public:
    /// In order of arrival.
    std::vector<engine::Ref<EnemyNumber>> enemyNumbersList;

    void OnTriggerEnter(engine::Collider& other) override;
};
