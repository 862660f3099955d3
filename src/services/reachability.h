#pragma once

#include "engine/base/ambient.h"

namespace services {

enum class Network { NotReachable = 0, Carrier = 1, LocalArea = 2 };

/// How the device is connected, as far as its operating system knows.
class Reachability : public engine::Ambient<Reachability> {
public:
    virtual ~Reachability() = default;

    virtual Network Current() const = 0;
};

}  // namespace services
