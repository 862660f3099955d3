/*
 * Times the frames of a running game and notes what was going on in each. The engine's real-time
 * signal calls Begin, which resets the stopwatch and the allocation count, and the driver's
 * onFrame calls End, which draws, reads both and stores the Frame. Classify then adds the runner's
 * place and two flags, by which the caller sorts the frames. The pointers and disc positions are
 * looked up once, so a recorder belongs to the scene it was built in.
 */
#include "bench/recorder.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "gameplay/layers.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_jump.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/track/disc_button.h"

namespace bench {
namespace {

constexpr float kFlyingSpeed = 0.5f;
/// From the middle of the widest runner to the middle of a disc button that it presses.
constexpr float kDiscReach = 0.8f;
constexpr double kQuietSeconds = 0.25;

// A shard that lies still, or has dropped to a height of 0 or below, no longer counts.
bool IsFlyingShard(const engine::MeshRenderer* renderer) {
    if (renderer->Object().layer != layers::kShards) return false;
    const auto* body = renderer->Object().Get<engine::RigidBody>();
    return body && length(body->velocity) > kFlyingSpeed && body->Object().Position().y > 0;
}

}  // namespace

Recorder::Recorder(playtest::Driver& driver, engine::Screenshots* screen) : driver_(driver), screen_(screen) {
    runner_ = engine::World::Get().FindActive<PlayerMovement>();
    for (const DiscButton* disc : engine::World::Get().Scene().GetAllInChildren<DiscButton>()) {
        discs_.push_back(disc->Object().Position());
    }
    engine::Engine::Get().onRealTime.Connect(this, &Recorder::Begin);
    driver_.onFrame = [this] { End(); };
}

Recorder::~Recorder() {
    // The callback holds this recorder's address, and the driver may run more frames after it is
    // gone.
    driver_.onFrame = nullptr;
}

void Recorder::Begin(float) {
    allocationsBefore_ = Allocations();
    stopwatch_ = {};
}

void Recorder::End() {
    // Drawing comes before the readings and so counts towards the frame. Classifying and storing
    // come after them and do not.
    if (screen_) screen_->Draw();
    Frame frame{stopwatch_.Milliseconds(), screen_ ? screen_->DrawCalls() : 0,
                Allocations() - allocationsBefore_};
    Classify(frame);
    frames.push_back(frame);
}

void Recorder::Classify(Frame& frame) {
    const PlayerMovement* runner = runner_;
    const bool isUndisturbed =
        std::exchange(number_, NumberBehaviour::CurrentNumber) == NumberBehaviour::CurrentNumber &&
        runner->IsRunning() && !runner->StopTakingInput && runner->CurrentSpeed() == runner->forwardSpeed &&
        runner->Object().Require<PlayerJump>().IsGrounded();
    const auto isUnderfoot = [&](engine::Vec3 disc) {
        return distance(disc, runner->Object().Position()) < kDiscReach;
    };
    // Anything but steady running on the ground, or a disc within reach, restarts the quiet time.
    // After a touch at 4.0 s, frames count as plain once 4.25 s has passed.
    if (!isUndisturbed || std::ranges::any_of(discs_, isUnderfoot)) lastTouch_ = driver_.Seconds();
    frame.x = runner->Object().Position().x;
    frame.z = runner->Object().Position().z;
    frame.hasShardsFlying = std::ranges::any_of(engine::MeshRenderer::AllLive(), IsFlyingShard);
    frame.isPlainRunning = driver_.Seconds() - lastTouch_ > kQuietSeconds;
}

}  // namespace bench
