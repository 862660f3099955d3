/*
 * Chains a delayed, looping fade, a last fade to full and the caller's callback. `Initialize` must
 * precede `StartBlipAnimation`, which uses the group it finds.
 */
#include "kit/blip_animation.h"

#include "engine/scene/scene_object.h"
#include "kit/ui_effects.h"

void kit::Flicker(engine::CanvasGroup& group, int loops, float loopSeconds, float fadeSeconds, float delay,
                  engine::Callback<> onDone) {
    group.alpha = 0;
    group.interactable = false;
    const auto settle = [&group, fadeSeconds, onDone] {
        group.interactable = true;
        Fade(group, 1, fadeSeconds).OnComplete(onDone);
    };
    // Yoyo reverses every other loop: three loops end visible, while two end invisible and leave
    // the last fade to bring the group in.
    FadeIn(group, loopSeconds)
        .SetDelay(delay)
        .SetLoops(loops, engine::LoopType::Yoyo)
        .OnComplete({&group, settle});
}

void BlipAninmation::Initialize() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
}

void BlipAninmation::StartBlipAnimation() {
    kit::Flicker(*_canvasGroup, _blipLoopCounts, _blipAnimationCompletionTime, _blipAnimationFadeTime,
                 _startDelay, {this, [this] { OnBlipAnimationCompletion.Emit(); }});
}
