#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"

namespace engine {

/// Owns the engine's systems and runs their frame. It needs a `Device`, and no renderer. Time, randomness,
/// the date and input all come from outside, so a run with the same seed and input repeats exactly.
class Engine : public Ambient<Engine> {
public:
    struct Settings {
        /// Where the save file and the preferences are; empty keeps them in memory.
        std::string dataFolder;
        std::uint64_t seed = 1;
    };

    /// Marks a stretch of work on the main thread that ought to end soon: a frame, or drawing one. Waiting
    /// for the display or for input is not work. Stretches do not nest.
    class Busy {
    public:
        Busy() { Get().onBusy.Emit(true); }
        Busy(const Busy&) = delete;
        ~Busy() { Get().onBusy.Emit(false); }
    };

    /// A `Busy` stretch began (true) or ended (false).
    Signal<bool> onBusy;
    /// At the top of every frame with its real duration, also while the game is covered or minimised.
    Signal<float> onRealTime;
    /// The app went to the background (true) or came back (false).
    Signal<bool> onMinimised;

    explicit Engine(const Settings& settings);
    ~Engine();

    void Frame(float realSeconds);

    /// While something covers the game, the game gets no frames and no input. The UI still takes presses, for
    /// the sake of the cover, and work from other threads still arrives.
    void SetCovered(bool covered);
    bool IsCovered() const { return covered_; }
    void SetMinimised(bool minimised);
    bool IsMinimised() const { return minimised_; }

    /// Destroys every scene object now, for an owner whose own members those objects still use.
    void CloseWorld();

private:
    bool IsGameRunning() const { return !covered_ && !minimised_; }
    void NoteInterruption();
    void GameFrame(float realSeconds);

    struct Systems;
    std::unique_ptr<Systems> systems_;
    bool covered_ = false;
    bool minimised_ = false;
};

}  // namespace engine
