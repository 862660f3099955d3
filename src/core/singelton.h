#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/world.h"

/// Base of a manager that exists once. A second one destroys its own scene object when it is created.
template <class T>
class Singelton : public engine::Component {
public:
    bool dontDestroyOnLoad = true;

    /// The registered manager, else an active one of the scenes, else a new one with no authored values.
    static T& Instance() {
        if (!instance) instance = engine::World::Get().FindActive<T>();
        if (!instance)
            instance = engine::World::Get().Kept().AddChild(engine::SimpleTypeName(typeid(T))).Add<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        if (instance && instance.Get() != this) return Object().Destroy();
        instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) Object().KeepAcrossLoads();
    }

private:
    static inline engine::Ref<T> instance;
};

namespace KestrumPlugin {

/// The same base, for the managers of ads and analytics.
using ::Singelton;

}  // namespace KestrumPlugin
