/*
 * Checks the order of component callbacks, frame phases and scene loads, and how frame time and
 * parent transforms are worked out. Tracers append "name:callback " to one string owned by the
 * fixture, and a test compares that string with the expected order. Take() hands the string over
 * and empties it, so a comparison covers just what happened since the last one.
 */
#include <thread>

#include "engine/scene/clock.h"
#include "engine/scene/main_thread.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using support::IsNear;

/// Writes its object's name and each of its callbacks into a trace.
struct Tracer : Component {
    explicit Tracer(std::string& sharedTrace) : trace(sharedTrace) {}

    void Note(const char* what) { trace += Object().name + ":" + what + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Called() { Note("call"); }

    std::string& trace;
};

struct Lifetime : support::EngineTest {
    std::string Take() { return std::exchange(trace, {}); }
    Tracer& AddTraced(SceneObject& parent, const char* name) {
        return parent.AddChild(name).Add<Tracer>(trace);
    }

    std::string trace;
};

TEST_F(Lifetime, ASceneIsBuiltWholeThenCreatedAndEnabledAndOnlyThenStarted) {
    World::Get().RegisterScene("Next", [this](SceneObject& scene) {
        AddTraced(scene, "a");
        AddTraced(scene, "off").Object().SetActive(false);
        AddTraced(scene, "b");
        trace += "built ";
    });
    World::Get().LoadScene("Next");
    // LoadScene only queues the load; the builder runs within the next frame.
    EXPECT_EQ(Take(), "");
    Frames(1);
    // "off" is missing because it was switched off before the builder returned, and creation waits
    // for that return. The loading frame itself runs no updates.
    EXPECT_EQ(Take(), "built a:create a:enable b:create b:enable a:start b:start ");

    Scene().Find("off")->SetActive(true);
    EXPECT_EQ(Take(), "off:create off:enable ");
    Frames(1);
    // Updates follow the order in which objects came alive, not their order as children: "off" was
    // added before "b" but comes last.
    EXPECT_EQ(Take(), "off:start a:update b:update off:update a:late b:late off:late ");
}

TEST_F(Lifetime, AComponentThatIsSwitchedOnAgainGetsEachFrameOnce) {
    Tracer& tracer = AddTraced(Scene(), "a");
    Frames(1);
    // With 0 the component goes off and on between two frames, where a leftover registration would
    // give it two updates; with 2, whole frames pass without it.
    for (const int framesOff : {0, 2}) {
        tracer.SetEnabled(false);
        Frames(framesOff);
        tracer.SetEnabled(true);
        Take();
        Frames(1);
        EXPECT_EQ(Take(), "a:update a:late ") << framesOff;
    }
}

TEST_F(Lifetime, AFrameRunsItsPhasesInOrder) {
    Tracer& tracer = AddTraced(Scene(), "a");
    tween::Float(tracer, 0, 1, 1, [&](float) { tracer.Note("tween"); });
    tracer.CallLater(0, &Tracer::Called);
    // The destruction waits for the end of the frame, so the object still gets its other callbacks
    // first.
    tracer.Object().Destroy();
    // Joining makes sure the post is queued before the frame starts.
    std::thread([&] { MainThread::Get().Post([&] { tracer.Note("posted"); }); }).join();
    Take();
    Frames(1);
    EXPECT_EQ(Take(), "a:posted a:start a:update a:call a:tween a:late a:disable a:destroy ");
}

TEST_F(Lifetime, ALoadDestroysAllButWhatIsKeptAndEmptiesReferences) {
    const Ref<Tracer> kept = AddTraced(Scene(), "kept");
    const Ref<Tracer> lost = AddTraced(Scene().AddChild("parent"), "lost");
    kept->Object().KeepAcrossLoads();
    World::Get().RegisterScene("Next", [](SceneObject&) {});
    World::Get().LoadScene("Next");
    Frames(1);
    EXPECT_THAT(Take(), testing::EndsWith("lost:disable lost:destroy "));
    EXPECT_FALSE(lost);
    EXPECT_EQ(World::Get().FindActive<Tracer>(), kept.Get());
}

TEST_F(Lifetime, ACoveredOrMinimisedGameGetsNoFramesButStillItsNotifications) {
    Tracer& tracer = AddTraced(Scene(), "a");
    Frames(1);
    for (const auto interrupt : {&Engine::SetCovered, &Engine::SetMinimised}) {
        const double before = Clock::Get().Now();
        (engine.*interrupt)(true);
        // Posted work must run even while frames are held back, and just once over the five
        // frames.
        MainThread::Get().Post([&] { tracer.Note("posted"); });
        Take();
        Frames(5);
        EXPECT_EQ(Take(), "a:posted ");
        EXPECT_EQ(Clock::Get().Now(), before);
        (engine.*interrupt)(false);
    }
}

TEST_F(Lifetime, AHitchCountsAsOneLongestFrameOfScaledTime) {
    Clock::Get().timeScale = 0.5f;
    engine.Frame(3);
    // The 3 s are first cut to the longest frame, 0.05 s, and then scaled: 0.05 * 0.5 = 0.025.
    // Scaling first would give 1.5 s, cut to 0.05.
    EXPECT_FLOAT_EQ(Clock::Get().FrameTime(), 0.025f);
}

TEST_F(Lifetime, AChildFollowsItsParentAndKeepsItsWorldPoseWhenItChangesParent) {
    SceneObject& parent = Scene().AddChild("parent", {1, 0, 0});
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear({1, 0, 1}));
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3{2});
    // The turn takes (0, 0, 1) to (1, 0, 0), the scale doubles it, and the parent's own (1, 0, 0)
    // is added.
    EXPECT_THAT(child.Position(), IsNear({3, 0, 0}));

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear({3, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3{2}));
}

}  // namespace
}  // namespace engine
