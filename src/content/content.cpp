/*
 * Joins the assets to the scenes: the members load first, and the constructor then registers the
 * scene builders.
 */
#include "content/content.h"

#include "content/boot/boot_scenes.h"
#include "content/run/run.h"
#include "content/screens/screens.h"
#include "core/runtime_data.h"
#include "engine/scene/world.h"

namespace content {
namespace {

void BuildGamePlay(engine::SceneObject& scene) {
    // The run is built first, because the screens take its result.
    BuildScreens(scene, BuildRun(scene));
    scene.AddChild("SceneLoader").Add<SceneLoader>();
}

}  // namespace

Content::Content(const Options& options) : levels_(options.levelList) {
    engine::World& world = engine::World::Get();
    world.RegisterScene(kBootScene, BuildBoot);
    world.RegisterScene(kStartUpScene, BuildStartUp);
    world.RegisterScene("GamePlay", BuildGamePlay);
    // Comes last, when each scene name has its builder.
    world.LoadScene(kBootScene);
}

}  // namespace content
