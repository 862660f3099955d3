#include "content/content.h"

#include "engine/scene/world.h"

namespace content {
namespace {

void BuildGamePlay(engine::SceneObject& /*scene*/) {}

}  // namespace

Content::Content(const Options& /*options*/) {
    engine::World& world = engine::World::Get();
    world.RegisterScene("GamePlay", BuildGamePlay);
    world.LoadScene("GamePlay");
}

}  // namespace content
