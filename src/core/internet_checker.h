#pragma once

#include <string_view>

#include "core/singelton.h"

namespace KestrumPlugin {

class InternetChecker : public Singelton<InternetChecker> {
public:
    bool debug = false;

    /// Whether the device is on any network right now. It sends nothing to find out.
    bool IsInternetAvailable() const;
    void Log(std::string_view log) const;
};

}  // namespace KestrumPlugin
