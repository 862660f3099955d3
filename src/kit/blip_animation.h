#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace kit {

/// Makes the group invisible and blocking; after `delay`, flickers it `loops` half-cycles of `loopSeconds`
/// each, and then fades it fully in. Its buttons are dead until the flicker ends, so that a press meant for
/// the screen behind cannot land on one that is not seen yet.
void Flicker(engine::CanvasGroup& group, int loops, float loopSeconds, float fadeSeconds, float delay,
             engine::Callback<> onDone = {});

}  // namespace kit

/// Flickers its object's canvas group in.
class BlipAninmation : public engine::Component {
public:
    float _startDelay = 0;
    int _blipLoopCounts = 0;
    /// One half-flicker.
    float _blipAnimationCompletionTime = 0;
    float _blipAnimationFadeTime = 0;
    engine::Signal<> OnBlipAnimationCompletion;

    void Initialize();
    void StartBlipAnimation();

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
