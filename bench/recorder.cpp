#include "bench/recorder.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "gameplay/layers.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_jump.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/player/player_number.h"

namespace bench {
namespace {

constexpr float kFlyingSpeed = 0.5f;
constexpr double kQuietSeconds = 0.25;

bool IsFlyingShard(const engine::MeshRenderer* renderer) {
    if (renderer->Object().layer != layers::kShards) return false;
    const auto* body = renderer->Object().Get<engine::RigidBody>();
    return body && length(body->velocity) > kFlyingSpeed && body->Object().Position().y > 0;
}

/// Tells when a digit of the runner meets a trigger.
class Feeler : public engine::Component {
public:
    engine::Signal<> onTouch;

    void OnTriggerEnter(engine::Collider&) override { onTouch.Emit(); }
};

}  // namespace

Recorder::Recorder(playtest::Driver& driver, engine::Screenshots* screen) : driver_(driver), screen_(screen) {
    runner_ = engine::World::Get().FindActive<PlayerMovement>();
    AddFeelers(runner_->Object());
    engine::Engine::Get().onRealTime.Connect(this, &Recorder::Begin);
    driver_.onFrame = [this] { End(); };
}

Recorder::~Recorder() {
    driver_.onFrame = nullptr;
}

void Recorder::AddFeelers(engine::SceneObject& object) {
    if (object.Get<PlayerNumber>()) object.Add<Feeler>().onTouch.Connect(this, &Recorder::NoteTouch);
    for (const auto& child : object.Children()) AddFeelers(*child);
}

void Recorder::Begin(float) {
    allocationsBefore_ = Allocations();
    stopwatch_ = {};
}

void Recorder::End() {
    if (screen_) screen_->Draw();
    Frame frame{stopwatch_.Milliseconds(), screen_ ? screen_->DrawCalls() : 0, Allocations() - allocationsBefore_};
    Classify(frame);
    frames.push_back(frame);
}

void Recorder::Classify(Frame& frame) {
    const PlayerMovement* runner = runner_;
    const bool isUndisturbed = std::exchange(number_, NumberBehaviour::CurrentNumber) == NumberBehaviour::CurrentNumber &&
                               runner->IsRunning() && !runner->StopTakingInput &&
                               runner->CurrentSpeed() == runner->forwardSpeed &&
                               runner->Object().Require<PlayerJump>().IsGrounded();
    if (!isUndisturbed) NoteTouch();
    frame.z = runner->Object().Position().z;
    frame.hasShardsFlying = std::ranges::any_of(engine::MeshRenderer::AllLive(), IsFlyingShard);
    frame.isPlainRunning = driver_.Seconds() - lastTouch_ > kQuietSeconds;
}

}  // namespace bench
