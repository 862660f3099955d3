/*
 * Lists a track number each time it enters, so a returning one appears twice.
 */
#include "gameplay/player/sensor.h"

#include "engine/scene/scene_object.h"
#include "gameplay/track/enemy_number.h"

void Sensor::OnTriggerEnter(engine::Collider& other) {
    if (auto* number = other.Object().Get<EnemyNumber>()) enemyNumbersList.emplace_back(number);
}
