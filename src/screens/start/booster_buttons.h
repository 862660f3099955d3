/*
 * Gives the booster buttons one shared flow: a subclass connects its click to `Offer` under its
 * own offer name, and supplies the `Arm` step that switches its booster on.
 */
#pragma once

#include <string_view>

#include "engine/ui/controls.h"

class MainPanel;

/// Arms a booster for a video, and starts the run with it at once.
class BoosterButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> recommendedBadge;
    engine::Ref<engine::Button> button;
    // Must be set, since `OnButtonPress` starts the run through it.
    engine::Ref<MainPanel> mainPanel;

    void ShowRecommended();
    void CloseRecommended();
    /// The video paid.
    void OnButtonPress();

protected:
    void Offer(std::string_view offerName);

private:
    // Private, so that a subclass defines the step while the base decides when it runs: in
    // `OnButtonPress`, before the run starts.
    virtual void Arm() = 0;
};

class InvincibleButton : public BoosterButton {
public:
    void ActivateInvincible() { Offer("On_Invincible_Button"); }

private:
    void OnStart() override { button->onClick.Connect(this, &InvincibleButton::ActivateInvincible); }
    void Arm() override;
};

class MagnetButton : public BoosterButton {
public:
    void ActivateMagnet() { Offer("On_Magnet_Button"); }

private:
    void OnStart() override { button->onClick.Connect(this, &MagnetButton::ActivateMagnet); }
    void Arm() override;
};
