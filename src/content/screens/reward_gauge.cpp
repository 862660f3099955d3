/*
 * Builds a gauge on which a swinging needle picks a multiplier through physics triggers. Each zone
 * carries a trigger and the value it stands for; the needle carries a small trigger out at the
 * zones' radius, and a kinematic body. Both kinds of trigger share one layer and are switched on
 * by the same view's onShow signal. The rules of that layer are set before any trigger is built.
 */
#include "content/screens/reward_gauge.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers.h"
#include "screens/level_end/multiplier_handler_ui.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

struct Zone {
    int value;
    Paint paint;
    /// Anticlockwise from straight up.
    float angle;
};

constexpr Zone kZones[] = {{2, Paint::Green, 64},
                           {3, Paint::Orange, 32},
                           {5, Paint::Purple, 0},
                           {3, Paint::Orange, -32},
                           {2, Paint::Green, -64}};
/// The circle through the zones' middles, on which the needle's trigger moves.
constexpr float kRadius = 310;
/// With the needle's own width, one zone's trigger begins where the next ends.
const Vec3 kZoneTrigger{166, 120, 40};
// Halfway between two zones, 16 degrees from each, the needle is 310 * sin 16 = 85 to the side of
// either middle, and the half widths add up to 83 + 2 = 85. A change to the radius, the angles or
// a width makes the zones overlap or leaves gaps.
const Vec3 kNeedleTrigger{4, 4, 40};
// Goes past the outer zones' middles at 64 but not past their far edges, so the needle is still in
// a zone where it turns back.
constexpr float kSwingDegrees = 72;
constexpr float kSwingSeconds = 2.2f;

engine::Quat Turned(float degrees) {
    return engine::FromEuler({0, 0, degrees});
}

void AddTrigger(SceneObject& object, Vec3 size, Vec3 center, View& view) {
    object.layer = layers::kUiTriggers;
    auto& trigger = object.Add<engine::BoxCollider>(size, center);
    trigger.SetTrigger(true);
    // Off until then, so that the zone in which the needle rests is entered when there is a reward to
    // multiply.
    trigger.SetEnabled(false);
    view.onShow.Connect(&trigger, [&trigger] { trigger.SetEnabled(true); });
}

void AddZone(SceneObject& gauge, const Zone& zone, View& view) {
    // An angle of 64 gives about (-279, 136), up and to the left.
    const Vec3 middle = Turned(zone.angle) * engine::kUp * kRadius;
    const engine::Sprite look(std::string("ui/zone_") + NameOf(zone.paint));
    SceneObject& object = AddImage(gauge, Center(middle.x, middle.y, 240, 220), look).Object();
    object.SetLocalRotation(Turned(zone.angle));
    const std::string caption = engine::Format("x{}", zone.value);
    engine::Label& label =
        AddHeading(object, Center(0, 12, 140, 90), caption, 80, engine::kWhite, OutlineOf(zone.paint));
    // Undoes the zone's own turn, so that the caption stands upright.
    label.Object().SetLocalRotation(Turned(-zone.angle));
    AddSound(object, "needle");
    AddTrigger(object, kZoneTrigger, Vec3{0}, view);
    object.Add<MultiplierNumberUI>().multiplierValue = zone.value;
}

engine::Animator& AddNeedle(SceneObject& gauge, View& view) {
    // Has no size and sits in the gauge's middle, so it turns about that point and carries the
    // picture and the trigger round with it.
    SceneObject& needle = AddRect(gauge, "Needle", Center(0, 0, 0, 0));
    AddImage(needle, Center(0, 110, 120, 340), engine::Sprite("ui/needle"));
    needle.Add<engine::RigidBody>().isKinematic = true;
    AddTrigger(needle, kNeedleTrigger, engine::kUp * kRadius, view);
    return AddLoop(needle, kSwingSeconds, [](SceneObject& object, float turn) {
        // Runs from 72 on the left, at a Swell of 0, to -72 on the right, at 1.
        object.SetLocalRotation(Turned(kSwingDegrees * (1 - 2 * Swell(turn))));
    });
}

}  // namespace

engine::Animator& AddRewardGauge(SceneObject& parent, const Place& place, View& view) {
    engine::Physics& physics = engine::Physics::Get();
    // Isolated first, then allowed to meet itself: zones and needle touch one another, and nothing
    // on other layers.
    physics.IsolateLayer(layers::kUiTriggers);
    physics.SetLayersMeet(layers::kUiTriggers, layers::kUiTriggers, true);
    physics.SetLayerHitByRays(layers::kUiTriggers, false);

    SceneObject& gauge = AddRect(parent, "Gauge", place);
    AddImage(gauge, Center(0, 200, 860, 460), engine::Sprite("ui/gauge"));
    for (const Zone& zone : kZones) AddZone(gauge, zone, view);
    return AddNeedle(gauge, view);
}

}  // namespace content
