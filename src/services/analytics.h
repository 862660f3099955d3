#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace services {

/// The analytics and crash-reporting service. It answers on the main thread.
class Analytics : public engine::Ambient<Analytics> {
public:
    struct Status {
        bool ready = false;
        /// Why it is not ready.
        std::string reason;
    };
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };
    struct App {
        std::string name;
    };

    virtual ~Analytics() = default;

    virtual void CheckDependencies(engine::Callback<const Status&> answer) = 0;
    virtual App DefaultApp() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace services
