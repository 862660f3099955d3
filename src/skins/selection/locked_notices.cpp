#include "skins/selection/locked_notices.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "kit/ui_effects.h"

namespace {

constexpr float kToastPopScale = 1.25f;
constexpr float kToastSeconds = 1;

int MissionsLeft(const SkinSO& skin, int levelsPlayed) {
    return std::abs(levelsPlayed - skin.CompleteMissionsToUnlock);
}

}  // namespace

void UISkinLockedPanel::Show(const SkinSO& skinSO, int totalCompletedLevelsCount) {
    Object().SetActive(true);
    _missionsLeftText->text =
        engine::Format("{} Missions Left", MissionsLeft(skinSO, totalCompletedLevelsCount));
    _lockedSkinImage->sprite = skinSO.SkinLockedSprite;
}

void UISkinLockedPanel::Hide() {
    Object().SetActive(false);
}

void UILockedNotification::Show(const SkinSO& skinSO, int totalCompletedLevelsCount) {
    Show(MissionsLeft(skinSO, totalCompletedLevelsCount));
}

void UILockedNotification::Show(int missionsLeft) {
    _missionsLeftText->text = engine::Format("{} Missions Left To Unlock", missionsLeft);
    Object().SetActive(true);
    kit::PopFrom(*_rectTransform, kToastPopScale);
    _hideCoroutine.Stop();
    _hideCoroutine = StartRoutine(HideSoon());
    _audioSource->PlayOneShot(_audioClip);
}

engine::Routine UILockedNotification::HideSoon() {
    co_await engine::Wait{kToastSeconds};
    Object().SetActive(false);
}
