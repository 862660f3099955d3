#pragma once

#include "engine/scene/scene_object.h"

enum class PickupId { Magent = 0, Shield = 1, Gift = 2, Multiplier = 3, Speed = 4 };

/// A power-up on the track. The probe takes it and offers its video.
class Pickup : public engine::Component {
public:
    ::PickupId pickupId = ::PickupId::Magent;

    ::PickupId PickupId() const { return pickupId; }
    void Hide() { Object().SetActive(false); }
};
