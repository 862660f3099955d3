#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Runs routines and delayed calls when they are due, in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void CallLater(float seconds, Callback<> call);
    void RunDue();

private:
    std::vector<std::shared_ptr<ScheduledTask>> tasks_;
};

}  // namespace engine
