#include "engine/scene/scheduler.h"

#include <optional>

#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

constexpr double kRounding = 1e-6;  // Sixty frames of a sixtieth are a second.

/// A routine, or else a delayed call.
struct ScheduledTask {
    std::optional<Routine> routine;
    Ref<Component> owner;
    /// The routine belongs to this spell of its object's activity, and ends with it.
    unsigned activation = 0;
    Callback<> call;
    /// When the next step is due, by the timers' clock. Once it has run, the wait after it counts from here,
    /// not from the frame that ran it, so that a routine that waits in steps keeps to game time at any frame
    /// rate.
    double dueTime = 0;
    long scheduledInFrame = 0;
    /// The last wait was for the next frame, which counts from the frame that ran it.
    bool awaitsFrame = true;
    bool ended = false;

    bool IsOver() const {
        if (ended) return true;
        if (!routine) return !call;
        return !owner || !owner->Object().IsActive() || owner->Object().Activations() != activation;
    }

    void WaitFor(float seconds) {
        const Clock& clock = Clock::Get();
        awaitsFrame = seconds <= 0;
        dueTime = awaitsFrame ? clock.TimerNow() : dueTime + seconds;
        scheduledInFrame = clock.FrameNumber();
    }

    bool IsDue(const Clock& clock) const {
        return clock.FrameNumber() > scheduledInFrame && clock.TimerNow() + kRounding >= dueTime;
    }
    /// A step that fell due in this frame as well, after the one that has just run.
    bool IsDueAgain(const Clock& clock) const {
        return !awaitsFrame && clock.TimerNow() + kRounding >= dueTime;
    }

    void Run() {
        if (!routine) {
            ended = true;
            return call();
        }
        const Clock& clock = Clock::Get();
        if (awaitsFrame) dueTime = clock.TimerNow();
        do {
            WaitFor(routine->Step());
            ended = ended || routine->IsDone();
        } while (!IsOver() && IsDueAgain(clock));
    }
};

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto task = task_.lock()) task->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<ScheduledTask>();
    task->routine.emplace(std::move(routine));
    task->owner = owner;
    task->activation = owner.Object().Activations();
    if (task->IsOver()) return {};
    tasks_.push_back(task);
    task->Run();
    return RoutineHandle(task);
}

void Scheduler::CallLater(float seconds, Callback<> call) {
    const auto& task = tasks_.emplace_back(std::make_shared<ScheduledTask>());
    task->call = std::move(call);
    task->dueTime = Clock::Get().TimerNow();
    task->WaitFor(seconds);
}

void Scheduler::RunDue() {
    const Clock& clock = Clock::Get();
    // By index, because a task may schedule others.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        ScheduledTask& task = *tasks_[i];
        if (task.IsDue(clock) && !task.IsOver()) task.Run();
    }
    std::erase_if(tasks_, [](const auto& task) { return task->IsOver(); });
}

}  // namespace engine
