/*
 * Foretells what one step along a route does to the runner. Advance shifts it sideways, lets Fly
 * move it forwards and through the air, then has Meet test each nearby sight and Suffer apply
 * those that are hit. The results gather in number, merit and isLost, by which routes are
 * compared. The touched bits keep a sight from taking effect twice on the same route, and as the
 * state is a plain value, every branch can carry its own copy.
 */
#include "playtest/autoplay/prospect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/saturate.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/track/jump_point.h"

namespace playtest {
namespace {

using engine::Vec3;
using Effect = Sight::Effect;

constexpr float kProbeLength = 0.25f;
constexpr float kDigitHeight = 0.25f;
constexpr float kDigitHalfDepth = 0.1f;
/// Something counts as taken only this far inside its edge, and as dodged only this far outside it.
constexpr float kSureMargin = 0.04f;
/// A pass nearer than this to a hazard or an edge costs a little.
constexpr float kComfortableMargin = 0.16f;

// In the same measure as the runner's number.
constexpr double kSteeringCost = 0.05;
constexpr double kNearMissCost = 0.3;
constexpr double kVideoCost = 2000;
// Merit is added to the runner's number when routes are compared, so one disc outweighs 500
// videos.
constexpr double kDiscWorth = 1e6;
constexpr double kSawCut = 12;

// Falls evenly from 0.3 at a gap of 0 to nothing at 0.16 and beyond; a gap of 0.04 costs 0.225.
double NearMissCost(float gap) {
    return kNearMissCost * std::max(kComfortableMargin - gap, 0.0f) / kComfortableMargin;
}

/// How far the point is inside the floor's nearer side; negative where there is no floor.
float Footing(const Sight& floor, Vec3 point) {
    // The margin along z bridges small seams between two floors.
    if (point.z < floor.bounds.min.z - kSureMargin || point.z > floor.bounds.max.z + kSureMargin) return -1;
    return std::min(point.x - floor.bounds.min.x, floor.bounds.max.x - point.x);
}

}  // namespace

// The indices in `nearby` must be below kMostSights, as they also pick bits of `touched`.
void Prospect::Advance(float x, float length, const std::vector<const Sight*>& sights,
                       const std::vector<int>& nearby) {
    const Vec3 from = position;
    position.x = x;
    merit -= kSteeringCost * std::abs(x - from.x);
    Fly(length);

    float footing = -1;
    for (const int index : nearby) {
        const Sight& sight = *sights[index];
        if (sight.effect == Effect::Floor) {
            // Where floors overlap, the one with the most room counts.
            footing = std::max(footing, Footing(sight, position));
        } else if (!touched[index]) {
            touched[index] = Meet(sight, from);
        }
    }
    // In the air no floor is needed. A pad hit in this step has already set the flight, while a
    // landing in this step has cleared it and is checked.
    if (flight != Vec3{0}) return;
    isLost |= footing < 0;
    merit -= NearMissCost(footing);
}

void Prospect::Fly(float length) {
    // The running speed and the jump's forward part must add up to more than zero.
    const float seconds = length / (speed + flight.z);
    time += seconds;
    position.z += length;
    if (flight == Vec3{0}) return;
    const float fall = gravity * seconds;
    // Uses the mean vertical speed of the step. Rising at 5 under a gravity of 10 for 0.1 s, the
    // runner gains 0.45 and ends at a speed of 4.
    position.y += (flight.y - fall / 2) * seconds;
    flight.y -= fall;
    if (position.y > 0) return;
    position.y = 0;
    // Landing also ends the jump's forward push.
    flight = Vec3{0};
}

// True only when the sight took effect; one that was narrowly missed is tested, and charged for,
// again in the next step.
bool Prospect::Meet(const Sight& sight, Vec3 from) {
    const float reach = sight.isProbed ? kProbeLength : kDigitHalfDepth;
    const float tail = sight.isProbed ? 0 : kDigitHalfDepth;
    // Covers the whole way from `from` to the new position, so a thin sight cannot slip between
    // two steps.
    if (sight.bounds.min.z > position.z + reach || sight.bounds.max.z < from.z - tail) return false;
    if (sight.bounds.max.y < std::min(from.y, position.y) || sight.bounds.min.y > position.y + kDigitHeight)
        return false;

    // The space between the two at the start and the end of the step; negative where they overlap.
    const float span =
        sight.bounds.Extents().x +
        (sight.isProbed ? 0 : NumberBehaviour::HalfWidthOf(engine::Saturate<std::int64_t>(number)));
    // Fly has already moved the time on, so this is where the sight will be at the end of the
    // step.
    const float centre = sight.sway.At(time);
    const float gapBefore = std::abs(from.x - centre) - span;
    const float gapAfter = std::abs(position.x - centre) - span;
    if (IsWelcome(sight)) {
        // Doubt counts against the route: what is welcome must overlap by 0.08 at both ends of the
        // step, and anything else must be clear by more than 0.04 at both. At a gap of 0.02 a gift
        // is missed but a saw hits.
        if (std::max(gapBefore, gapAfter) > -2 * kSureMargin) return false;
    } else if (const float gap = std::min(gapBefore, gapAfter); gap > kSureMargin) {
        merit -= NearMissCost(gap);
        return false;
    }
    Suffer(sight);
    return true;
}

bool Prospect::IsWelcome(const Sight& sight) const {
    if (sight.effect == Effect::Number) return sight.value <= number;
    return sight.effect == Effect::Gift || sight.effect == Effect::Pad || sight.effect == Effect::Disc;
}

void Prospect::Suffer(const Sight& sight) {
    switch (sight.effect) {
        case Effect::Number:
            // Compared before the value is added: 10 meeting 12 loses, while 12 meeting 12 makes
            // 24.
            isLost |= sight.value > number;
            [[fallthrough]];
        case Effect::Gift:
            number += sight.value;
            break;
        case Effect::Toll:
        case Effect::Saw:
            number -= sight.effect == Effect::Saw ? kSawCut : sight.value;
            // Reaching exactly zero loses as well: a saw leaves 13 with 1, but ends a runner at
            // 12.
            isLost |= number <= 0;
            break;
        case Effect::Deadly:
            isLost = true;
            break;
        case Effect::Video:
            merit -= kVideoCost;
            break;
        case Effect::Disc:
            merit += kDiscWorth;
            break;
        case Effect::Pad:
            flight = {0, sight.pad->jumpForce, sight.pad->forwardForce};
            break;
        case Effect::Floor:
            break;
    }
}

}  // namespace playtest
