#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/storage/temporary_folder.h"

namespace support {

/// Collects every log line, plain ones too, for as long as it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines;
    /// The warnings and errors among them.
    std::vector<std::string> problems;
};

/// A device that remembers what it was asked.
class FakeDevice : public engine::Device {
public:
    double localTime = 1'800'000'000;
    /// Amplitude, frequency and seconds of each.
    std::vector<engine::Vec3> vibrations;
    std::vector<std::string> openedUrls;

    double LocalTime() const override { return localTime; }
    void Vibrate(float amplitude, float frequency, float seconds) override {
        vibrations.emplace_back(amplitude, frequency, seconds);
    }

protected:
    void OpenWebAddress(std::string_view url) override { openedUrls.emplace_back(url); }
};

/// The engine's temporary folder, with its files at hand.
class TemporaryFolder : public engine::TemporaryFolder {
public:
    std::string File(const std::string& name) const { return Path() + "/" + name; }
    void Write(const std::string& name, const std::string& content) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;
};

/// A fixture with an engine, an empty scene and no renderer. It can be the receiver of a callback.
class EngineTest : public testing::Test, public engine::Tracked {
protected:
    static constexpr float kFrame = 1.0f / 60;

    /// Closes the world while the members of a derived fixture are still there.
    void TearDown() override { engine.CloseWorld(); }

    static engine::SceneObject& Scene() { return engine::World::Get().Scene(); }
    /// Builds an object whole and then creates it, as a scene load would.
    static engine::SceneObject& Spawn(const engine::Prefab& prefab) { return Scene().Instantiate(prefab); }

    void Frames(int count);
    void RunFor(float seconds);
    /// Runs the frame in which the game sees it.
    void Point(engine::PointerEvent::Kind kind, engine::Vec2 position, bool isTouch = false);

    LogCapture log;
    FakeDevice device;
    engine::Engine engine{{}};
};

}  // namespace support
