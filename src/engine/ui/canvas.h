#pragma once

#include "engine/base/math.h"
#include "engine/scene/listed.h"

namespace engine {

/// The top of a tree of UI. It fills the window, at the largest scale at which 1080x1920 units fit in it.
class Canvas : public Listed<Canvas> {
public:
    static inline const Vec2 kReferenceSize{1080, 1920};

    /// A higher order draws over a lower one, and takes the pointer first.
    int order = 0;

    /// The live canvases from the bottom up; of two with one order, the one enabled later is above. The list
    /// holds until the next call.
    static const std::vector<Canvas*>& InDrawingOrder();
    /// Window pixels to a canvas unit.
    static float PixelsPerUnit();

protected:
    void OnEnable() override;

private:
    long enabledAs_ = 0;
};

/// Fades and guards everything at and below its object. Alpha 0 alone does not stop it blocking the pointer.
class CanvasGroup : public Listed<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Alpha 1 and blocking, or alpha 0 and not.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        blocksRaycasts = shown;
    }
};

}  // namespace engine
