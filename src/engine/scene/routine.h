#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

/// `co_await Wait{seconds}` resumes that much game time after the step before it was due, so a routine that
/// waits in steps keeps to game time at any frame rate: steps that fall due in one frame all run in it, one
/// after another. The step after the one that runs at the start, and one after a wait of zero or less, runs
/// on a later frame.
struct Wait {
    float seconds;
};
inline constexpr Wait kNextFrame{0};

/// A coroutine on the game clock. It does nothing until `Component::StartRoutine` takes it. Pass its
/// parameters by value: it outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float waitSeconds = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            waitSeconds = wait.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait or to the end, and answers the length of that wait.
    float Step() {
        frame_.resume();
        return frame_.promise().waitSeconds;
    }
    bool IsDone() const { return frame_.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct ScheduledTask;

/// Refers to a started routine. Harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<ScheduledTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine stopped from inside itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<ScheduledTask> task_;
};

}  // namespace engine
