#pragma once

#include "engine/base/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

/// Spins for a while, then reports whether the device is on a network. Its object has a canvas group.
class UIInternetSearchingPanel : public engine::Component {
public:
    engine::Ref<engine::Image> _searchingCircleImage;
    float _searchingTime = 3;
    engine::Signal<> OnInternetFound;
    engine::Signal<> OnInternetNotFound;

    void Initialize();
    void Show();
    void Hide();
    void Destroy() {}

    engine::Routine CheckInternet();
    void CheckInternetConnection();
    void StartSearchingCircleImageTweening();
    void StopSearchingCircleImageTweening();

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
