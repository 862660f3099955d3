/*
 * Boots the game with its real screens and lets a test reach their components and press their
 * buttons by name. Launch comes first and runs frames until the start screen is active. Tap then
 * looks up where a button is and sends a press and a release to that point, so the input takes the
 * same path as a player's.
 */
#pragma once

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "kit/next_run.h"
#include "screens/start/main_panel.h"
#include "support/events.h"
#include "support/saved_data.h"
#include "support/services_test.h"

using support::Raise;

/// The real screens with their real wiring, for what a playtest script can neither set up nor see.
struct ScreensFixture : support::ServicesTest, support::SavedData {
    /// Boots as far as the start screen.
    void Launch() {
        // The services are set before the first frame here, so the boot already runs with them.
        SetServices(support::kNoFullScreenAds);
        while (!engine::World::Get().FindActive<MainPanel>()) Frames(1);
        RunFor(0.5f);
    }
    void LoadNextRun() {
        kit::LoadNextRun();
        RunFor(0.5f);
    }

    template <class T>
    static T& The() {
        return *engine::Ref<T>(engine::World::Get().FindActive<T>());
    }
    static Strings Texts() { return engine::Ui::Get().VisibleTexts(); }

    static std::optional<engine::Vec2> CenterOf(std::string_view button) {
        for (const auto& control : engine::Ui::Get().ReachableControls()) {
            if (control.name == button) return control.center;
        }
        return std::nullopt;
    }
    static bool CanTap(std::string_view button) { return CenterOf(button).has_value(); }
    void Tap(std::string_view button) {
        const auto center = CenterOf(button);
        // A failed assertion leaves Tap alone, and the calling test runs on after it.
        ASSERT_TRUE(center) << button << " cannot be pressed";
        TapAt(*center);
    }
    void TapAt(engine::Vec2 position) {
        for (const auto kind : {engine::PointerEvent::Kind::Press, engine::PointerEvent::Kind::Release})
            Point(kind, position);
    }

    content::Content assets{{}};
};
