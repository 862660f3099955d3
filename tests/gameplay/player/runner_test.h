#pragma once

#include "catalogue/skin_so.h"
#include "gameplay/camera/follow_camera.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_jump.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/track/enemy_number.h"
#include "support/events.h"
#include "support/managers_test.h"
#include "support/near.h"

using support::Raise;

/// A bare runner on a long floor, under real physics, with its camera and its pools.
class RunnerTest : public support::ManagersTest {
protected:
    static constexpr float kSpeed = 2;

    RunnerTest();
    /// Builds the runner with that saved starting number, and lets it start.
    void Begin(int startingNumber);

    /// A `T` on a small trigger box, at that offset from the runner.
    template <class T>
    T& Place(engine::Vec3 offset, const std::function<void(T&)>& author = {}) {
        return PlaceTrigger(offset,
                            [&](engine::SceneObject& object) {
                                T& component = object.Add<T>();
                                if (author) author(component);
                            })
            .template Require<T>();
    }
    engine::SceneObject& PlaceTrigger(engine::Vec3 offset, const engine::Prefab& prefab);
    EnemyNumber& PlaceNumber(std::int64_t value, engine::Vec3 offset, bool EnemyNumber::*flag = nullptr);

    /// The digits that are drawn, from left to right.
    std::string Shown() const;
    static int ShardsShown();
    engine::Vec3 Position() const { return movement->Object().Position(); }
    static std::int64_t Value() { return NumberBehaviour::CurrentNumber; }

    SkinIdSO plainId{"plain"}, flagId{"flag"};
    SkinSO plainSkin, flagSkin;

    engine::Ref<NumberBehaviour> number;
    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerJump> jump;
    engine::Ref<engine::RigidBody> body;
    engine::Ref<FollowCamera> camera;

    int fails = 0;
    int wins = 0;
    std::vector<float> announced;

private:
    void BuildCamera(engine::SceneObject& rig);
    void BuildBody(engine::SceneObject& object);
    void BuildNumber(engine::SceneObject& object);
    void OnFail(const LevelFailedEvent&) { ++fails; }
    void OnWin(const LevelCompleteEvent&) { ++wins; }
    void OnAnnounced(const PlayerNumberUpdateEvent& event) { announced.push_back(event.Value); }
};
