#pragma once

#include "engine/ui/canvas.h"
#include "skins/panel/bob.h"

/// A small notice that bobs while it is shown.
class UIPurchaseablePanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _notificationRectTransform;

    engine::Vec2 InitialPosition() const { return bob_.RestPosition(); }

    void Initialize();
    void Destroy() {}
    void Show();
    void Hide();
    void StartNotificationAnimation() { bob_.Start(); }
    void StopNotificationAnimation() { bob_.Stop(); }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    Bob bob_;
};
