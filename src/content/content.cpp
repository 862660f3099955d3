#include "content/content.h"

#include "content/boot/boot_scenes.h"
#include "engine/scene/world.h"

namespace content {
namespace {

void BuildGamePlay(engine::SceneObject& /*scene*/) {}

}  // namespace

Content::Content(const Options& /*options*/) {
    engine::World& world = engine::World::Get();
    world.RegisterScene(kBootScene, BuildBoot);
    world.RegisterScene(kStartUpScene, BuildStartUp);
    world.RegisterScene("GamePlay", BuildGamePlay);
    world.LoadScene(kBootScene);
}

}  // namespace content
