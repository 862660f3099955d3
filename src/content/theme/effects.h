#pragma once

#include "content/theme/layout.h"
#include "engine/ui/animator.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_image.h"

namespace content {

/// Poses the element in every frame, for a point of the loop from 0 to 1.
engine::Animator& AddLoop(engine::SceneObject& element, float seconds,
                          std::function<void(engine::SceneObject&, float)> pose);
/// Goes smoothly from 0 to 1 and back over one turn of a loop.
float Swell(float turn);

/// A slowly turning sunburst, to stand behind a prize.
engine::Image& AddRays(engine::SceneObject& parent, const Place& place, engine::Color color = engine::kWhite);

/// Swells and shrinks the element for ever, to draw the eye. Nothing else may scale it.
void AddPulse(engine::SceneObject& element, float swell = 0.06f);

/// Coins that scatter and then fly to the element. It waits for `Play`.
engine::ParticleImage& AddCoinShower(engine::SceneObject& parent, const Place& place,
                                     engine::SceneObject* attractor);
/// One burst of confetti, thrown upward. It waits for `Play`.
engine::ParticleImage& AddConfettiBurst(engine::SceneObject& parent, const Place& place);
/// Stars that twinkle all over the place for as long as it is active.
engine::ParticleImage& AddSparkles(engine::SceneObject& parent, const Place& place);

}  // namespace content
