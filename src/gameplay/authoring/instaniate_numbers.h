#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

/// Turns its object into a finished track number. The object's first child holds the digits, which are the
/// resources "Pickables/0" to "Pickables/9". Use it before the object is first active: a track number decides
/// then whether to follow the runner.
class InstaniateNumbers : public engine::Component {
public:
    /// 0 or more.
    int numberToCreate = 0;
    /// The kind, in order of precedence; with none of them it is blue.
    bool isBiggerNumber = false;
    bool isAdNumber = false;
    bool isBonusNumber = false;
    /// Margins added to the trigger box.
    float forwardOffset = 0.1f;
    float backwardOffset = 0.1f;
    float leftOffset = 0.1f;
    float rightOffset = 0.1f;
    engine::MaterialRef blueMaterial;
    engine::MaterialRef redMaterial;
    engine::MaterialRef greenMaterial;
    engine::MaterialRef bonusMaterial;
    /// The width of a digit, and the gap between two.
    float fontSize = 0;
    float spacing = 1;

    /// Builds the number afresh, whatever an earlier call made.
    void CreateNumber();
    void ResetScript();
    /// In world space, round every renderer at and below the object.
    engine::Bounds CalculateCombinedBounds() const;
    void DestroyChild();

private:
    struct Kind {
        const char* namePrefix;
        engine::MaterialRef material;
    };

    Kind AuthoredKind() const;
    engine::SceneObject& Holder() const { return Object().Child(0); }
    void AddDigits();
    void AddEnemyNumber();
    void AddTriggerBox();

    std::vector<engine::Ref<engine::SceneObject>> p;
};
