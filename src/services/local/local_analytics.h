#pragma once

#include <exception>

#include "services/analytics.h"
#include "services/local/record_file.h"
#include "services/local/surroundings.h"

namespace services {

/// Stands in for the analytics service: it writes each event, and a fatal crash, to a file.
class LocalAnalytics : public Analytics {
public:
    LocalAnalytics(Surroundings around, std::string path) : around_(around), records_(std::move(path)) {}
    ~LocalAnalytics() override;

    void CheckDependencies(engine::Callback<const Status&> answer) override;
    App DefaultApp() const override { return {"Tallyrun"}; }
    void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }
    void ReportUncaughtExceptionsAsFatal() override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

private:
    Surroundings around_;
    RecordFile records_;
    bool isCollecting_ = false;
    std::terminate_handler previousHandler_ = nullptr;
};

}  // namespace services
