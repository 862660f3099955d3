#pragma once

#include "catalogue/skin_so.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"

/// Covers the button of a skin that needs more levels.
class UISkinLockedPanel : public engine::Component {
public:
    engine::Ref<engine::Label> _missionsLeftText;
    engine::Ref<engine::Image> _lockedSkinImage;

    void Show(const SkinSO& skinSO, int totalCompletedLevelsCount);
    void Hide();
};

/// The toast that answers a press on such a button. It goes a second after the last press.
class UILockedNotification : public engine::Component {
public:
    engine::Ref<engine::Label> _missionsLeftText;
    engine::Ref<engine::SceneObject> _rectTransform;
    engine::AudioClip _audioClip;
    engine::Ref<engine::AudioSource> _audioSource;

    void Show(const SkinSO& skinSO, int totalCompletedLevelsCount);
    void Show(int missionsLeft);

private:
    engine::Routine HideSoon();

    engine::RoutineHandle _hideCoroutine;
};
