/*
 * Checks which Singelton instance survives when scenes load, when copies meet and when nobody has
 * made one yet. Each authored manager carries a number, so reading it from Instance tells which
 * copy is alive.
 */
#include "core/singelton.h"

#include "support/engine_test.h"

namespace {

using engine::SceneObject;
using engine::World;

struct Manager : Singelton<Manager> {
    int authored = 0;
};

struct Singletons : support::EngineTest {
    bool kept = true;
    int loads = 0;

    /// A scene whose manager is authored with the number of its load.
    void Load() {
        World::Get().RegisterScene("Scene", [this](SceneObject& scene) {
            auto& manager = scene.AddChild("Copy").Add<Manager>();
            // The first load authors 1 and the second 2; a manager made on demand would hold 0.
            manager.authored = ++loads;
            // Set while the scene is still being built, so that it counts by the time the manager
            // decides whether to stay.
            manager.dontDestroyOnLoad = kept;
        });
        World::Get().LoadScene("Scene");
        Frames(1);
    }
};

TEST_F(Singletons, AKeptManagerOutlivesItsSceneAndALaterCopyDestroysItself) {
    Load();
    Load();
    EXPECT_EQ(Manager::Instance().authored, 1);
    // The second scene's copy is gone together with its object.
    EXPECT_EQ(Scene().Find("Copy"), nullptr);
}

TEST_F(Singletons, AManagerThatIsNotKeptGivesWayToTheNextScenes) {
    kept = false;
    Load();
    Load();
    EXPECT_EQ(Manager::Instance().authored, 2);
}

TEST_F(Singletons, AskingForAMissingManagerMakesOneAndKeepsIt) {
    const engine::Ref<Manager> made = Manager::Instance();
    EXPECT_EQ(made->Object().name, "Manager");
    Load();
    EXPECT_EQ(&Manager::Instance(), made.Get());
}

TEST_F(Singletons, AManagerThatIsAskedForBeforeItsCreationIsFoundAndStays) {
    struct EarlyReader : engine::Component {
        // This reader comes first in the object, so it asks before the manager's own creation. The
        // authored one with 7 must be found, not a new one with 0.
        void OnCreate() override { EXPECT_EQ(Manager::Instance().authored, 7); }
    };
    Spawn([](SceneObject& object) {
        object.Add<EarlyReader>();
        object.AddChild("Authored").Add<Manager>().authored = 7;
    });
    Frames(1);
    EXPECT_EQ(Manager::Instance().authored, 7);
}

}  // namespace
