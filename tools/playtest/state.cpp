/*
 * Gathers the run, the player's progress and the screen from the engine's world, its UI and the
 * local services into one JSON object. The run and progress parts first set their keys to null and
 * then fill in what the scene has. A key is therefore there in any scene, and an expectation about
 * it can fail or be waited for, where a missing key would throw.
 */
#include "playtest/state.h"

#include <cmath>

#include "core/data/data_handler.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "gameplay/level_manager.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"

namespace playtest {
namespace {

using engine::Json;
using KestrumStudio::Plugin::DataHandler;

/// To three places, so that a script can name it.
Json Rounded(float value) {
    // 1.23456 becomes 1.235. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to
    // -0, which would otherwise be able to show its sign in the script's output.
    return std::round(value * 1000.0) / 1000 + 0.0;
}

void AddRun(Json& state, Outcome outcome) {
    for (const char* key : {"level", "number", "x", "y", "z", "speed"}) state.Set(key, {});
    state.Set("outcome", outcome == Outcome::Won ? "won" : outcome == Outcome::Failed ? "failed" : "none");
    state.Set("timeScale", Rounded(engine::Clock::Get().timeScale));

    const auto* levels = engine::World::Get().FindActive<LevelManager>();
    const auto* runner = engine::World::Get().FindActive<PlayerMovement>();
    // One without the other leaves all six keys null, but the outcome and the time scale are set
    // by now.
    if (!levels || !runner) return;
    const engine::Vec3 position = runner->Object().Position();
    state.Set("level", levels->LevelNumber());
    // Belongs to the class and not to the runner, so it is read only after the check has found an
    // active one.
    state.Set("number", NumberBehaviour::CurrentNumber);
    state.Set("x", Rounded(position.x));
    state.Set("y", Rounded(position.y));
    state.Set("z", Rounded(position.z));
    state.Set("speed", Rounded(runner->CurrentSpeed()));
}

void AddProgress(Json& state) {
    for (const char* key : {"cash", "levelsPlayed", "numberLevel", "incomeLevel", "skin"}) state.Set(key, {});
    // Not `Instance`, which would make one.
    DataHandler* data = engine::World::Get().FindActive<DataHandler>();
    if (!data) return;
    state.Set("cash", data->gameData.CashInHand().value);
    state.Set("levelsPlayed", data->GetPlayerData().levelsPlayed);
    state.Set("numberLevel", data->GetPlayerData().currentNumberLevel);
    state.Set("incomeLevel", data->GetPlayerData().currentIncomeLevel);
    // With no skin selected the key stays null.
    if (const auto* skin = data->GetAllSkinsData().GetSelectedSkinIdByType(SkinType::Flags))
        state.Set("skin", skin->id);
}

void AddScreen(Json& state) {
    const auto ad = services::LocalServices::Get().FullScreenAd();
    // Null while no ad fills the screen.
    state.Set("ad", ad ? Json(std::string(*ad)) : Json());

    const std::vector<std::string> texts = engine::Ui::Get().VisibleTexts();
    state.Set("texts", Json::Array(texts.begin(), texts.end()));
    Json::Array buttons;
    // The same list that the driver's CanTap() and Tap() search, so a name shown here is one that
    // `tap` can find.
    for (const auto& control : engine::Ui::Get().ReachableControls()) buttons.emplace_back(control.name);
    state.Set("buttons", std::move(buttons));
}

}  // namespace

Json ReadState(Driver& driver) {
    // Comes first, as all that follows asks the running engine. On a driver that has not booted,
    // reading the state thus plays a frame.
    driver.Boot();
    Json state;
    state.Set("scene", engine::World::Get().Scene().name);
    AddRun(state, driver.RunOutcome());
    AddProgress(state);
    AddScreen(state);
    return state;
}

}  // namespace playtest
