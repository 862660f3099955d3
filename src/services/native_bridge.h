#pragma once

#include <string_view>

#include "engine/base/ambient.h"

namespace services {

/// Calls static methods, without arguments, of the classes that the host platform keeps outside the game.
class NativeBridge : public engine::Ambient<NativeBridge> {
public:
    virtual ~NativeBridge() = default;

    /// A missing class or method is only a warning.
    virtual void CallStatic(std::string_view className, std::string_view method) = 0;
};

}  // namespace services
