#include "playtest/autoplay/route.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace playtest {
namespace {

/// About as far as the camera shows.
constexpr int kStepsInView = 40;
constexpr float kLaneWidth = 0.05f;
/// Units a second. Across the whole track takes most of a second, as with an unhurried thumb.
constexpr float kSteeringSpeed = 2.5f;
/// Of two equal routes the one that steers sooner wins, which leaves time to put a misjudgement right.
constexpr double kDelayCost = 0.0005;
/// Nothing further off than this can touch the runner within a step.
constexpr float kReach = 0.3f;

struct Route {
    Prospect end;
    float firstX = 0;
};

double Worth(const Prospect& prospect, Aim aim) {
    return prospect.merit + (aim == Aim::Win ? prospect.number : -prospect.number);
}

/// The best route so far into each lane.
class Frontier {
public:
    Frontier(float limitX, Aim aim)
        : outermost_(std::lround(limitX / kLaneWidth)), aim_(aim), lanes_(2 * outermost_ + 1) {}

    /// Every route one step on from this one.
    template <class Visit>
    void Branch(const Route& route, Visit visit) const {
        const int lane =
            std::clamp<int>(std::lround(route.end.position.x / kLaneWidth), -outermost_, outermost_);
        const float seconds = kRouteStep / (route.end.speed + route.end.flight.z);
        const int swing = std::max(1.0f, kSteeringSpeed * seconds / kLaneWidth + 0.5f);
        for (int next = std::max(lane - swing, -outermost_); next <= std::min(lane + swing, outermost_);
             ++next) {
            visit(next * kLaneWidth);
        }
    }

    void Offer(const Route& route) {
        std::optional<Route>& best = lanes_[std::lround(route.end.position.x / kLaneWidth) + outermost_];
        if (!best || Worth(route.end, aim_) > Worth(best->end, aim_)) best = route;
    }

    /// Empties the frontier.
    std::vector<Route> Take() {
        std::vector<Route> routes;
        for (std::optional<Route>& lane : lanes_) {
            if (lane) routes.push_back(*std::exchange(lane, std::nullopt));
        }
        return routes;
    }

private:
    int outermost_;
    Aim aim_;
    std::vector<std::optional<Route>> lanes_;
};

std::vector<int> Nearby(const std::vector<const Sight*>& sights, float z) {
    std::vector<int> nearby;
    for (std::size_t i = 0; i < std::min(sights.size(), Prospect::kMostSights); ++i) {
        const engine::Bounds& bounds = sights[i]->bounds;
        if (bounds.max.z >= z - kReach && bounds.min.z <= z + kRouteStep + kReach) nearby.push_back(i);
    }
    return nearby;
}

}  // namespace

float ChooseLane(const Prospect& runner, const Survey& survey, float limitX, Aim aim) {
    const float z = runner.position.z;
    const std::vector<const Sight*> sights =
        survey.Between(z - kReach, z + kStepsInView * kRouteStep + kReach);
    std::vector<Route> routes{{runner, runner.position.x}};
    Frontier frontier(limitX, aim);

    for (int step = 0; step < kStepsInView; ++step) {
        const std::vector<int> nearby = Nearby(sights, z + step * kRouteStep);
        std::optional<float> wayToLose;
        for (const Route& route : routes) {
            frontier.Branch(route, [&](float x) {
                Route next{route.end, step == 0 ? x : route.firstX};
                next.end.Advance(x, kRouteStep, sights, nearby);
                next.end.merit -= kDelayCost * step * std::abs(x - route.end.position.x);
                if (next.end.isLost)
                    wayToLose = next.firstX;
                else
                    frontier.Offer(next);
            });
        }
        if (aim == Aim::Lose && wayToLose) return *wayToLose;
        std::vector<Route> survivors = frontier.Take();
        if (survivors.empty()) break;  // The longest way round may yet open up.
        routes = std::move(survivors);
    }
    return std::ranges::max(routes, {}, [aim](const Route& route) { return Worth(route.end, aim); }).firstX;
}

}  // namespace playtest
