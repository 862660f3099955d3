#pragma once

#include <functional>

#include "engine/base/callback.h"
#include "engine/scene/main_thread.h"

namespace services {

/// A handler that any thread may call. It copies its arguments and runs the callback on the main thread,
/// unless the receiver is gone by then.
template <class... Args>
std::function<void(Args...)> OnMainThread(engine::Callback<Args...> callback) {
    return [&mainThread = engine::MainThread::Get(), callback](Args... args) {
        mainThread.Post([callback, args...] { callback(args...); });
    };
}

template <class Receiver, class... Args>
std::function<void(Args...)> OnMainThread(Receiver* receiver, void (Receiver::*method)(Args...)) {
    return OnMainThread(engine::Callback<Args...>{receiver, method});
}

}  // namespace services
