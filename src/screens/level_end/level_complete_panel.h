#pragma once

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"
#include "kit/view.h"

/// Counts up the reward of a won level, records the level as played, and hands over to the multiplier. Its
/// object has a view and an audio source.
class LevelCompletePanel : public engine::Component {
public:
    engine::Ref<View> multiplierHandlerUIView;
    engine::Ref<View> loadingView;
    engine::Ref<engine::SceneObject> confettiVFX;
    engine::Ref<engine::SceneObject> coinVFX;
    engine::Ref<engine::Label> currentNumberText;
    engine::Ref<engine::Label> multiplierText;
    engine::Ref<engine::Label> totalText;

    void OnLevelComplete(const LevelCompleteEvent& event);

    // For a level end without the multiplier: pays the total, and loads the next run 7 s later.
    void AddCurrency();
    void LoadGameScene();
    void ShowInterstitial();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnViewShow();
    void OnViewHide();
    void SaveToDb();

    engine::Ref<View> _view;
    engine::Ref<engine::AudioSource> _audioSource;
    int _totalCoin = 0;
};
