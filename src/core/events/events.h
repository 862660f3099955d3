/*
 * Defines the messages that go over the event bus and one shared object for each. The bus files
 * listeners by exact type, so an event without fields still says something: its type is the
 * message. Where there are fields, the raiser sets them on the shared object and passes it to
 * RaiseEvent, and listeners get a reference to it. Nothing resets a payload afterwards, so it
 * holds its last values until someone writes new ones.
 */
#pragma once

#include <cstdint>

#include "core/events/event_manager.h"
#include "engine/base/ref.h"

// Declarations are enough here, because the events hold only a reference or a pointer to these.
// Code that looks inside them needs the full types.
class JumpPoint;
struct SkinIdSO;

// The run.

struct TapToPlayEvent : KestrumPlugin::GameEvent {};
struct GameStartEvent : KestrumPlugin::GameEvent {};
struct LevelCompleteEvent : KestrumPlugin::GameEvent {};
struct LevelFailedEvent : KestrumPlugin::GameEvent {};
struct PlayerReviveEvent : KestrumPlugin::GameEvent {};
struct PlayerReviveCountDownTimerFinishedEvent : KestrumPlugin::GameEvent {};
struct InteractionCompletedEvent : KestrumPlugin::GameEvent {};
struct NonBreakableWallHitEvent : KestrumPlugin::GameEvent {};
struct SpeedPickupCollectedEvent : KestrumPlugin::GameEvent {};
struct OnJumpPointEvent : KestrumPlugin::GameEvent {
    // The leading colons name the global type, since the member takes the same name inside the
    // struct. The shared event holds this after the raise, and a Ref turns empty once its object
    // is gone, where a plain pointer would dangle.
    engine::Ref<::JumpPoint> JumpPoint;
};
struct PlayerNumberUpdateEvent : KestrumPlugin::GameEvent {
    // A float holds every whole number only up to 16777216; 16777217 would arrive as 16777216.
    float Value = 0;
};
struct PlayerStartingNumberEvent : KestrumPlugin::GameEvent {
    // Has 64 bits, so a number above 2147483647, the limit of an int, still fits.
    std::int64_t StartingNo = 0;
};
// The default is itself an order to stop, so a raiser sets the value each time and does not count
// on a neutral one.
struct PlayerSpeedModifyEvent : KestrumPlugin::GameEvent {
    /// Units a second: 0 stops the runner, and -1 restores its normal speed.
    float Value = 0;
};
struct PlusNumberEvent : KestrumPlugin::GameEvent {
    int Value = 0;
};
// Has the same shape as PlusNumberEvent but is a type of its own. A listener added for one does
// not hear the other, and the value alone does not tell which was raised.
struct MinusNumberEvent : KestrumPlugin::GameEvent {
    int Value = 0;
};

// Screens and skins.

struct ShowMainMenuEvent : KestrumPlugin::GameEvent {};
struct OnSettingsPanelShowEvent : KestrumPlugin::GameEvent {};
struct OnSettingsPanelHideEvent : KestrumPlugin::GameEvent {};
struct RewardedVideoNotAvailableEvent : KestrumPlugin::GameEvent {};
struct RewardedVideoNotAvailablePanelClosedEvent : KestrumPlugin::GameEvent {};
struct IncreaseNumberLevelEvent : KestrumPlugin::GameEvent {
    int Value = 0;
};
struct SkinPurchaseEvent : KestrumPlugin::GameEvent {
    // Skins are matched by address, so this has to be the identity that the records hold. A copy
    // with the same id would find no record.
    const ::SkinIdSO* SkinIdSO = nullptr;
};
// Buying and equipping are separate messages with the same payload. Code that reacts to both adds
// a listener for each.
struct SkinEquippedEvent : KestrumPlugin::GameEvent {
    const ::SkinIdSO* SkinIdSO = nullptr;
};

// Neither raised nor heard. The ads use the namesakes in `KestrumPlugin`, which are other types.

struct RewardedVideoShowing : KestrumPlugin::GameEvent {};
struct RewardedVideoCompletedEvent : KestrumPlugin::GameEvent {};
struct RewardedVideoNotCompletedEvent : KestrumPlugin::GameEvent {};
struct RewardedVideoClosedBeforeCompletion : KestrumPlugin::GameEvent {};
struct RemoteConfigValuesFetchedEvent : KestrumPlugin::GameEvent {};
struct MakeInvincibleEvent : KestrumPlugin::GameEvent {};
struct UseMagnetEvent : KestrumPlugin::GameEvent {};
struct HiRewardedLoadedEvent : KestrumPlugin::GameEvent {
    bool Status = false;
};
struct HiRewardedInterstitialLoadedEvent : KestrumPlugin::GameEvent {
    bool Status = false;
};
struct HiInterstitialLoadedEvent : KestrumPlugin::GameEvent {
    bool Status = false;
};
struct AdBreakEvent : KestrumPlugin::GameEvent {
    bool Status = false;
};

/// The one instance of each event. A raiser fills its payload and raises it; a listener reads the payload
/// before it raises anything itself.
namespace Events {

// Being inline, each of these is one object for the whole program, so a payload written in one
// source file is what a listener in another reads. The leading colons are needed because the
// variable hides its type's name within this namespace.
inline ::OnJumpPointEvent OnJumpPointEvent;
inline ::RewardedVideoShowing RewardedVideoShowing;
inline ::HiRewardedLoadedEvent HiRewardedLoadedEvent;
inline ::RewardedVideoClosedBeforeCompletion RewardedVideoClosedBeforeCompletion;
inline ::HiRewardedInterstitialLoadedEvent HiRewardedInterstitialLoadedEvent;
inline ::RewardedVideoNotCompletedEvent RewardedVideoNotCompletedEvent;
inline ::RemoteConfigValuesFetchedEvent RemoteConfigValuesFetchedEvent;
inline ::AdBreakEvent AdBreakEvent;
inline ::RewardedVideoCompletedEvent RewardedVideoCompletedEvent;
inline ::HiInterstitialLoadedEvent HiInterstitialLoadedEvent;
inline ::MakeInvincibleEvent MakeInvincibleEvent;
inline ::UseMagnetEvent UseMagnetEvent;
inline ::IncreaseNumberLevelEvent IncreaseNumberLevelEvent;
inline ::ShowMainMenuEvent ShowMainMenuEvent;
inline ::LevelCompleteEvent LevelCompleteEvent;
inline ::LevelFailedEvent LevelFailedEvent;
inline ::GameStartEvent GameStartEvent;
inline ::PlayerNumberUpdateEvent PlayerNumberUpdateEvent;
// If a listener hears 0 and raises this object again with -1, the listeners after it in the first
// raise read -1 as well.
inline ::PlayerSpeedModifyEvent PlayerSpeedModifyEvent;
inline ::PlusNumberEvent PlusNumberEvent;
inline ::MinusNumberEvent MinusNumberEvent;
inline ::InteractionCompletedEvent InteractionCompletedEvent;
inline ::NonBreakableWallHitEvent NonBreakableWallHitEvent;
inline ::RewardedVideoNotAvailableEvent RewardedVideoNotAvailableEvent;
inline ::RewardedVideoNotAvailablePanelClosedEvent RewardedVideoNotAvailablePanelClosedEvent;
inline ::PlayerReviveEvent PlayerReviveEvent;
inline ::SpeedPickupCollectedEvent SpeedPickupCollectedEvent;
inline ::OnSettingsPanelShowEvent OnSettingsPanelShowEvent;
inline ::OnSettingsPanelHideEvent OnSettingsPanelHideEvent;
inline ::SkinPurchaseEvent SkinPurchaseEvent;
inline ::SkinEquippedEvent SkinEquippedEvent;
inline ::PlayerStartingNumberEvent PlayerStartingNumberEvent;
inline ::PlayerReviveCountDownTimerFinishedEvent PlayerReviveCountDownTimerFinishedEvent;
inline ::TapToPlayEvent TapToPlayEvent;

}  // namespace Events

namespace KestrumPlugin {

struct AdManagerInitializedEvent : GameEvent {};
// Within this namespace the bare name means this type and hides the global one. A listener added
// for the global type does not hear this event, nor the other way round.
struct RewardedVideoCompletedEvent : GameEvent {};
struct RewardedVideoNotCompletedEvent : GameEvent {};
struct RewardedVideoShowing : GameEvent {};

namespace AdEvents {

// A namespace apart from Events lets both sets use the same variable names, such as
// RewardedVideoShowing, for objects of different types.
inline KestrumPlugin::AdManagerInitializedEvent AdManagerInitializedEvent;
inline KestrumPlugin::RewardedVideoCompletedEvent RewardedVideoCompletedEvent;
inline KestrumPlugin::RewardedVideoNotCompletedEvent RewardedVideoNotCompletedEvent;
inline KestrumPlugin::RewardedVideoShowing RewardedVideoShowing;

}  // namespace AdEvents
}  // namespace KestrumPlugin
