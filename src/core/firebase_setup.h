#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singelton.h"
#include "services/analytics.h"

namespace services {
struct AdInfo;
}

namespace KestrumPlugin {

/// The game's gateway to the analytics service. It leaves the boot scene when the service has answered, and
/// drops every event unless the answer was that it is ready.
class FirebaseSetup : public Singelton<FirebaseSetup> {
public:
    struct Item {
        std::string id;
        std::string name;
    };
    template <class T>
    struct Wrapper {
        std::vector<T> items;
    };

    /// Empty stays in the loaded scene.
    std::string nextSceneName;

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::string_view parameterName,
                  std::string_view parameterValue);
    void LogEvent(std::string_view eventName, const services::Analytics::Parameter& param);
    void LogAdImpressionForAppLovinMax(std::string_view adUnit, const services::AdInfo& impressionData);

protected:
    void OnStart() override { Init(); }

private:
    void Init();
    void OnDependenciesChecked(const services::Analytics::Status& status);
    void Send(std::string_view eventName,
              const std::vector<services::Analytics::Parameter>& parameters) const;

    bool isInit = false;
    std::optional<services::Analytics::App> _app;
};

}  // namespace KestrumPlugin
