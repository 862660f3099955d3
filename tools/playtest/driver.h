#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "engine/platform/device.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/outcome.h"

namespace engine {
class Screenshots;
}

namespace playtest {

/// Why a step could not be done.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game with no display, at a fixed frame time, and works its pointer. The game boots when it
/// is first needed, so its files can be laid out beforehand. Points are fractions of the window from its top
/// left, and seconds are simulated real seconds.
class Driver {
public:
    struct Settings {
        /// An empty data folder stands for a temporary one.
        app::Game::Settings game;
        engine::Vec2 size{540, 960};
        int framesPerSecond = 60;
    };

    /// A point of the open track, which no screen's button covers.
    static inline const engine::Vec2 kOpenTrack{0.5f, 0.55f};

    /// Runs after every frame.
    std::function<void()> onFrame;

    /// Throws `FatalError` when the data folder is in use by another process or cannot hold files.
    explicit Driver(Settings settings);
    ~Driver();

    /// A change takes hold at the next boot.
    app::Game::Settings& GameSettings() { return settings_.game; }
    /// As the game writes its own files: never through a link.
    void WriteDataFile(const std::string& name, const std::string& content) const;
    void Boot();
    bool HasBooted() const { return game_ != nullptr; }
    /// Ends the game as closing its window would.
    void Quit();

    float FrameTime() const { return 1.0f / settings_.framesPerSecond; }
    /// Since the driver was made.
    double Seconds() const { return static_cast<double>(frames_) / settings_.framesPerSecond; }
    void Frame();
    void Wait(double seconds);
    /// Answers whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void MoveClock(double seconds) { device_.localTime += seconds; }

    /// The game sees each of these three in the next frame.
    void Press(engine::Vec2 point);
    void MoveBy(float screenWidths);
    void Release();

    bool CanTap(const std::string& button);
    /// Over two frames. Throws `Failure` unless a press would reach the button.
    void Tap(const std::string& button);
    void Tap(engine::Vec2 point);
    void Swipe(engine::Vec2 from, float screenWidths, double seconds);

    Outcome RunOutcome() const { return outcome_.Current(); }
    void SaveScreenshot(const std::string& pngPath);

private:
    struct SimulatedDevice : engine::Device {
        /// Noon on 1 March 2027, so that a run repeats exactly.
        double localTime = 1'803'902'400;
        double LocalTime() const override { return localTime; }
    };

    std::optional<engine::TemporaryFolder> temporaryFolder_;
    /// Taken before any file is laid out, and kept while games come and go.
    std::optional<engine::FolderLock> folderLock_;
    Settings settings_;
    SimulatedDevice device_;
    OutcomeWatcher outcome_;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<engine::Screenshots> screenshots_;
    /// In pixels.
    engine::Vec2 pointer_{0};
    long frames_ = 0;
};

}  // namespace playtest
