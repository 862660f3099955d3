#pragma once

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"

/// Slows the runner and cuts it down for as long as they touch. After a fail it rests for good.
class MinusNumberSaw : public engine::Component {
public:
    /// A touch of any digit breaks the runner's number. The digits see to that.
    bool breakNumberOnTrigger = true;
    /// Seconds of contact for each unit cut.
    float _cutterReduceRateTime = 0.05f;
    engine::Ref<engine::CameraShake> cameraShakeFeedback;

    void PlayAudio();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool Cuts(const engine::Collider& other) const;
    void OnLevelFailed(const LevelFailedEvent& /*event*/) { _isLevelFailed = true; }

    engine::Ref<engine::AudioSource> _audioSource;
    float _triggerStayTimer = 0;
    bool _isLevelFailed = false;
};
