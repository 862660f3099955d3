/*
 * Drives the platform's watchdog by calling static methods of `ANRSupervisor` by name.
 */
#include "core/preempt_anrs.h"

#include "engine/scene/scene_object.h"
#include "services/native_bridge.h"

namespace {

void CallSupervisor(std::string_view method) {
    services::NativeBridge::Get().CallStatic("ANRSupervisor", method);
}

}  // namespace

void PreemptANRs::OnStart() {
    // Keeps this object, with its test handler, when another scene loads.
    Object().KeepAcrossLoads();
    CallSupervisor("create");
    CallSupervisor("start");
}

void PreemptANRs::OnTestButtonClicked() {
    CallSupervisor("start");
    CallSupervisor("generateANROnMainThreadTEST");
}
