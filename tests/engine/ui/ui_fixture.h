#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace engine {

/// A canvas in a window of 540x960, where a pixel is two units.
struct UiFixture : support::EngineTest {
    using Kind = PointerEvent::Kind;
    static inline const Vec2 kMiddle{270, 480};

    static SceneObject& AddCanvas(int order) {
        SceneObject& object = Scene().AddChild("canvas");
        object.Add<Canvas>().order = order;
        return object;
    }
    static SceneObject& AddRect(SceneObject& parent, const char* name, Vec2 position = {0, 0},
                                Vec2 size = {200, 200}) {
        SceneObject& object = parent.AddChild(name, {position, 0});
        object.Add<UiRect>().size = size;
        return object;
    }
    Button& AddButton(SceneObject& parent, const char* name, Vec2 position = {0, 0}) {
        auto& button = AddRect(parent, name, position).Add<Button>();
        button.onClick.Connect(this, [this, name] { clicks.emplace_back(name); });
        return button;
    }

    /// Answers who got the tap: the name of a button, "game", or "" when it was swallowed.
    std::string Tap(Vec2 position = kMiddle) {
        clicks.clear();
        Point(Kind::Press, position);
        if (Input::Get().WasPressed()) clicks.emplace_back("game");
        Point(Kind::Release, position);
        EXPECT_LE(clicks.size(), 1u);
        return clicks.empty() ? "" : clicks.front();
    }

    SceneObject& canvas = AddCanvas(0);
    std::vector<std::string> clicks;
};

}  // namespace engine
