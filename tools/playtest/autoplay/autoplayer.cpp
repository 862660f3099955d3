/*
 * Plays a run through the driver, frame by frame, as a player with one pointer would. Autoplay
 * waits for a runner and hands it to Autoplayer, whose loop sits through ads, clears panels to
 * start the run, or steers. Steering holds the pointer down and glides towards a lane that
 * ChooseLane picks from the runner's state and the survey. The survey is refreshed on every pass
 * of the loop, so that the next choice works with current bounds.
 */
#include "playtest/autoplay/autoplayer.h"

#include <algorithm>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "gameplay/level_manager.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_jump.h"
#include "gameplay/player/player_movement.h"

namespace playtest {
namespace {

constexpr double kLongestRun = 300;
/// A little longer than a video takes to pay.
constexpr double kAdSeconds = 3.2;
/// How often the route is thought over, in seconds.
constexpr float kGlance = 0.1f;
// The limit to either side while the runner is not held on the track, where its own cornersValue
// does not apply.
constexpr float kWidestSwerve = 1.5f;

void SitThroughAd(Driver& driver) {
    driver.Wait(kAdSeconds);
    if (driver.CanTap("ad.close")) driver.Tap("ad.close");
}

class Autoplayer {
public:
    Autoplayer(Driver& driver, Aim aim, PlayerMovement& runner)
        : driver_(driver),
          aim_(aim),
          runner_(runner),
          survey_(engine::World::Get().FindActive<LevelManager>()->ChosenLevel().Object()) {}

    void Play(float lastZ) {
        // Time spent in ads and panels counts towards this limit too.
        const double deadline = driver_.Seconds() + kLongestRun;
        while (runner_ && driver_.RunOutcome() == Outcome::None && runner_->Object().Position().z < lastZ) {
            if (driver_.Seconds() > deadline) throw Failure("the run does not end");
            if (engine::Engine::Get().IsCovered()) {
                // The pointer goes up before the ad is tapped; the next call of Steer presses it
                // anew.
                LetGo();
                SitThroughAd(driver_);
            } else if (runner_->IsRunning()) {
                Steer();
            } else {
                StartRun();
            }
            // The first Steer after a release only presses, so at least one Watch has filled in
            // the bounds before Rethink needs them.
            survey_.Watch(engine::Clock::Get().Now());
        }
        // A pointer still held at the end gets one more frame after its release.
        if (LetGo()) driver_.Frame();
    }

private:
    bool LetGo() {
        // Answers whether the pointer was down.
        if (isHolding_) driver_.Release();
        return std::exchange(isHolding_, false);
    }

    void StartRun() {
        LetGo();
        // A card or a notice lies over its panel, so it goes first.
        for (const char* inTheWay : {"notice.close", "rate.close", "settings.close", "card.close",
                                     "shop.close", "short.close", "skins.close"}) {
            // One tap a call: the loop then looks afresh at what is open.
            if (driver_.CanTap(inTheWay)) return driver_.Tap(inTheWay);
        }
        if (driver_.CanTap("upgrade.number") || driver_.CanTap("shop"))
            return driver_.Tap(Driver::kOpenTrack);
        driver_.Frame();
    }

    void Steer() {
        // The first call only presses; movement begins with the next.
        if (!std::exchange(isHolding_, true)) {
            driver_.Press(Driver::kOpenTrack);
        } else if (!runner_->StopTakingInput) {
            // With less than half a frame left, the lane counts as reached.
            if (secondsToLane_ < driver_.FrameTime() / 2) Rethink();
            // Spreads the way that is left evenly over the time that is left. With 0.06 s to go
            // and frames of 0.02 s, the moves are a third of the way, half of the rest, then all
            // of it.
            const float share = std::min(1.0f, driver_.FrameTime() / secondsToLane_);
            driver_.MoveBy((lane_ - runner_->Object().Position().x) * share / runner_->sideSpeed);
            secondsToLane_ -= driver_.FrameTime();
        }
        driver_.Frame();
    }

    void Rethink() {
        const engine::SceneObject& body = runner_->Object();
        Prospect now;
        now.position = body.Position();
        const auto& jump = body.Require<PlayerJump>();
        // Prospect takes a zero flight to mean that the runner is on the ground, so the velocity
        // is copied only in the air.
        if (!jump.IsGrounded()) now.flight = body.Require<engine::RigidBody>().velocity;
        // The body's own, and the jump's on top.
        now.gravity = engine::Physics::kGravity + jump.gravity;
        // A box or a saw slows the runner only for a moment.
        now.speed = std::max(runner_->CurrentSpeed(), runner_->forwardSpeed);
        now.time = engine::Clock::Get().Now();
        now.number = NumberBehaviour::CurrentNumber;

        const float limitX = PlayerMovement::IsHeldOnTrack() ? runner_->cornersValue : kWidestSwerve;
        lane_ = ChooseLane(now, survey_, limitX, aim_);
        // The lane is meant for the end of one route step, so a fast runner must get there sooner:
        // at speed 4 a step of 0.2 takes 0.05 s, not the full 0.1 s.
        secondsToLane_ = std::min(kGlance, kRouteStep / (now.speed + now.flight.z));
    }

    Driver& driver_;
    Aim aim_;
    engine::Ref<PlayerMovement> runner_;
    Survey survey_;
    bool isHolding_ = false;
    float lane_ = 0;
    float secondsToLane_ = 0;
};

}  // namespace

void Autoplay(Driver& driver, Aim aim, float lastZ) {
    PlayerMovement* runner = nullptr;
    const auto findRunner = [&] {
        if (engine::Engine::Get().IsCovered()) SitThroughAd(driver);
        // The pointer is set outside the lambda, so the runner found by the last try is still at
        // hand after the wait.
        return (runner = engine::World::Get().FindActive<PlayerMovement>()) != nullptr;
    };
    if (!driver.WaitUntil(findRunner, kLongestRun)) throw Failure("there is no run to play");
    Autoplayer(driver, aim, *runner).Play(lastZ);
}

}  // namespace playtest
