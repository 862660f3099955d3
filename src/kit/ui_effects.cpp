#include "kit/ui_effects.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace kit {

using namespace engine;

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return tween::Fade(group, alpha, seconds).SetEase(Ease::Linear);
}

Tween FadeIn(CanvasGroup& group, float seconds) {
    group.blocksRaycasts = true;
    return Fade(group, 1, seconds);
}

Tween FadeOut(CanvasGroup& group, float seconds) {
    group.blocksRaycasts = false;
    return Fade(group, 0, seconds);
}

void FadeOutThenUnblock(CanvasGroup& group, float seconds) {
    Fade(group, 0, seconds).OnComplete({&group, [&group] { group.blocksRaycasts = false; }});
}

void Reopen(CanvasGroup& group, float seconds) {
    tween::Kill(group);
    FadeIn(group, seconds);
}

Tween PopFrom(SceneObject& element, float scale, float seconds) {
    element.SetLocalScale(Vec3{scale});
    return tween::Scale(element, 1.0f, seconds).SetEase(Ease::OutBounce);
}

Tween ScaleThereAndBack(SceneObject& element, float scale, float seconds, int loops) {
    return tween::Scale(element, scale, seconds).SetEase(Ease::Linear).SetLoops(loops, LoopType::Yoyo);
}

Tween Bounce(SceneObject& element, float scale, float seconds) {
    element.SetLocalScale(Vec3{1});
    return ScaleThereAndBack(element, scale, seconds, 2);
}

Tween Wobble(SceneObject& element) {
    return tween::PunchScale(element, {0.1f, 0, 0}, 0.5f, 5, 1);
}

}  // namespace kit
