#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class NumberBehaviour;

/// Keeps the digits' boxes where they are while a punch swells the runner, so that absorbing one number never
/// pushes it into the one in the next lane. It sits beside the `NumberBehaviour`.
class SteadyReach : public engine::Component {
public:
    /// A digit's box at rest.
    engine::Bounds box;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<NumberBehaviour> number_;
};
