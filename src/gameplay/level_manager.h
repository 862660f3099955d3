#pragma once

#include <vector>

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"

/// Marks the root of one level.
class Level : public engine::Component {
public:
    engine::Ref<engine::SceneObject> startPosition;
    engine::Ref<engine::SceneObject> player;
};

class BackgroundMusic : public engine::Component {
public:
    engine::Ref<engine::AudioSource> backgroundAudioClip;
};

/// Chooses the level when the scene starts, switches it and the runner on, and reports how it went.
class LevelManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::Label> levelText;
    bool OnlyPlaySpecificLevel = false;
    /// Counted from 1.
    int SpecificLevelToPlay = 1;
    /// In playing order, and all switched off.
    std::vector<engine::Ref<Level>> levels;

    /// These two hold once the manager has started. The number is the one shown, from 1.
    int LevelNumber() const { return levelsPlayed + 1; }
    Level& ChosenLevel() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnLevelComplete(const LevelCompleteEvent& event);
    void OnLevelFailed(const LevelFailedEvent& event);

    /// The index of the level being played, which is not the saved count once all have been played.
    int levelsPlayed = 0;
};
