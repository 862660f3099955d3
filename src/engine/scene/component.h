#pragma once

#include <functional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;

/// Behaviour or data attached to a scene object. Its public fields are authored before `OnCreate` runs.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }

    /// The component's own switch, whatever its object's state.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }

    /// Runs the routine's first step at once. It ends when the object is deactivated; on an inactive object
    /// it never begins.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls a method after some game time, on a later frame. Outlives deactivation, but not destruction.
    template <class Self>
    void CallLater(float seconds, void (Self::*method)()) {
        Schedule(seconds, {static_cast<Self*>(this), method});
    }

    /// Calls `follow(true)` each time the component goes live, before `OnEnable`, and `follow(false)` each
    /// time it stops, after `OnDisable`; at once as well when it is live already.
    void WhileLive(std::function<void(bool live)> follow);

    /// Removes the component from its object at once.
    void DestroyNow();

    /// Contacts of the colliders on this component's own object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component is live.
    virtual void OnStart() {}
    /// Every frame. The defaults take the component off the frame's lists, so idle ones cost nothing.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    /// Every frame, after all updates, routines and tweens.
    virtual void OnLateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    /// Only for a component that was created. Whatever is destroyed along with it is still there.
    virtual void OnDestroy() {}
    /// The object's world pose may have changed since it was last read. It must not be read in here.
    virtual void OnPoseChanged() {}

private:
    friend class SceneObject;
    friend class World;

    void Schedule(float seconds, Callback<> call);
    /// Creates, enables or disables the component to match its switch and its object.
    void Refresh();
    void Follow(bool live);
    void NotifyDestroyed();

    SceneObject* object_ = nullptr;
    std::vector<std::function<void(bool live)>> followers_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

}  // namespace engine
