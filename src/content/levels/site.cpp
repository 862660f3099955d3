/*
 * Places entries under the level's root and gives objects their trigger boxes. Sliding entries
 * share one Sliders component on the root.
 */
#include "content/levels/site.h"

#include "content/levels/sliders.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

const Vec3 kCurtainSize{12, 8, 0.05f};

}  // namespace

SceneObject& Site::Place(std::string name, const Entry& entry) const {
    SceneObject& object = root.AddChild(std::move(name), entry.position);
    if (!entry.slide) return object;
    // Added with the first sliding entry; the camera shake's object serves as the onlooker.
    if (!root.Get<Sliders>()) root.Add<Sliders>(shake.Object());
    root.Require<Sliders>().Add(object, *entry.slide);
    return object;
}

engine::BoxCollider& AddTrigger(SceneObject& object, Vec3 size) {
    // Raised by half its height: a box 8 tall is centred at 4.
    auto& box = object.Add<engine::BoxCollider>(size, engine::kUp * size.y / 2.0f);
    box.SetTrigger(true);
    return box;
}

void AddCurtain(SceneObject& object) {
    AddTrigger(object, kCurtainSize);
}

}  // namespace content
