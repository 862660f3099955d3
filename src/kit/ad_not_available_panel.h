#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

/// The popup that the screens' offers show when no video is ready.
class AdNotAvailablePanel : public engine::Component {
public:
    engine::Ref<engine::Button> _closeButton;

    void Show();
    void OnCloseButtonPressed();

protected:
    void OnStart() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
