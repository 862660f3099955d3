#include "content/levels/track_numbers.h"

#include <algorithm>

#include "content/models/digits.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "gameplay/authoring/instaniate_numbers.h"
#include "gameplay/player/number_behaviour.h"

namespace content {
namespace {

using engine::SceneObject;

/// No run starts with less, so a number up to this one is never red.
constexpr int kLowestStart = NumberBehaviour::kFirstNumber;
/// The tool would let a long number grow until it closed the whole track.
constexpr float kWidestNumber = 0.72f;
/// Deep enough that no frame steps over a number. There is no margin at the sides: a near miss is a miss.
constexpr float kDepthMargin = 0.06f;

}  // namespace

void AddPickables(engine::Resources& resources) {
    for (int digit = 0; digit <= 9; ++digit) {
        resources.Add(engine::Format("Pickables/{}", digit),
                      [digit](SceneObject& object) { DressTrackDigit(object, digit); });
    }
}

InstaniateNumbers& AddNumberTool(SceneObject& object) {
    object.AddChild("Digits");
    auto& tool = object.Add<InstaniateNumbers>();
    tool.blueMaterial = DigitMaterial(DigitLook::Blue);
    tool.redMaterial = DigitMaterial(DigitLook::Red);
    tool.greenMaterial = DigitMaterial(DigitLook::Green);
    tool.bonusMaterial = DigitMaterial(DigitLook::Gold);
    tool.fontSize = kDigitSize.x;
    tool.spacing = kDigitPitch - kDigitSize.x;
    tool.leftOffset = tool.rightOffset = 0;
    tool.forwardOffset = tool.backwardOffset = kDepthMargin;
    return tool;
}

void MakeTrackNumber(SceneObject& object, EntryKind kind, int value) {
    InstaniateNumbers& tool = AddNumberTool(object);
    tool.numberToCreate = value;
    tool.isBiggerNumber = kind == EntryKind::Number && value > kLowestStart;
    tool.isAdNumber = kind == EntryKind::Green;
    tool.isBonusNumber = kind == EntryKind::Bonus;
    tool.CreateNumber();
    tool.DestroyNow();

    const float widestScale = kWidestNumber / object.Require<engine::BoxCollider>().size.x;
    object.SetLocalScale(engine::Vec3{std::min(object.LocalScale().x, widestScale)});
    if (kind == EntryKind::Green) DressNumberBadge(object.AddChild("Video Badge"));
}

}  // namespace content
