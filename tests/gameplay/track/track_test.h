#pragma once

#include "engine/render/label_3d.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/track/obstacle.h"
#include "support/events.h"
#include "support/managers_test.h"

using support::Raise;

/// A fixture with no runner, which writes down what the track's objects raise: "+5", "-1", "speed 2", "wall",
/// "cut" and "fail".
class TrackTest : public support::ManagersTest {
protected:
    using Bus = KestrumPlugin::EventManager;
    using Heard = std::vector<std::string>;

    TrackTest() {
        Bus::AddListener(this, &TrackTest::OnPlus);
        Bus::AddListener(this, &TrackTest::OnMinus);
        Bus::AddListener(this, &TrackTest::OnSpeed);
        Bus::AddListener(this, &TrackTest::OnWall);
        Bus::AddListener(this, &TrackTest::OnCut);
        Bus::AddListener(this, &TrackTest::OnFail);
    }

    /// What was raised since the last call.
    Heard TakeHeard() { return std::exchange(heard_, {}); }

    /// The level fails when the minus events have taken this much.
    int runnerCanPay = 1000;

private:
    void OnPlus(const PlusNumberEvent& e) { heard_.push_back(engine::Format("+{}", e.Value)); }
    void OnMinus(const MinusNumberEvent& e) {
        heard_.push_back(engine::Format("-{}", e.Value));
        if ((runnerCanPay -= e.Value) <= 0) Raise<LevelFailedEvent>();
    }
    void OnSpeed(const PlayerSpeedModifyEvent& e) { heard_.push_back(engine::Format("speed {}", e.Value)); }
    void OnWall(const NonBreakableWallHitEvent&) { heard_.emplace_back("wall"); }
    void OnCut(const InteractionCompletedEvent&) { heard_.emplace_back("cut"); }
    void OnFail(const LevelFailedEvent&) { heard_.emplace_back("fail"); }

    Heard heard_;
};
