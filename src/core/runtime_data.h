#pragma once

#include "core/singelton.h"

struct SkinIdSO;

namespace KestrumStudio::Plugin {

/// What must outlive a reload of the run's scene, but is never saved.
class RuntimeData : public ::Singelton<RuntimeData> {
public:
    float currentMultiplier = 0;
    int currentRewardOnLevelComplete = 0;
    /// The boosters taken for the next run.
    bool useMagnet = false;
    bool makeInvincible = false;
    bool IsComingFromGamePlayAfterCompletingLevel = false;
    const SkinIdSO* SkinIdToLoad = nullptr;
    /// The analytics events of these names have been sent.
    bool Session_Start_To_Main_Menu_Bool = false;
    bool Session_Start_To_Gameplay_Bool = false;

    /// Clears the boosters and the level's reward, before a new run.
    void Reset();

protected:
    void OnStart() override;
};

}  // namespace KestrumStudio::Plugin

/// Forgets that the scene was reached from a finished run, once the screens have had time to notice.
class SceneLoader : public engine::Component {
public:
    void SceneLoad();

protected:
    void OnStart() override;
};
