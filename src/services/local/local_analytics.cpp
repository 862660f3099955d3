/*
 * Answers the dependency check after a short delay, writes events to a record file while
 * collection is on, and can hook `std::terminate` so that an uncaught exception is logged before
 * the panic. The hook reaches the service through `Analytics::Get`, and the destructor puts the
 * earlier handler back.
 */
#include "services/local/local_analytics.h"

#include "engine/base/error.h"

namespace services {
namespace {

constexpr float kSecondsToCheck = 0.25f;

std::string DescribeUncaughtException() {
    try {
        // Rethrowing gives access to the exception's type and text. The pointer is null when
        // `std::terminate` was called with no exception in flight.
        if (const std::exception_ptr uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
    return "terminated without an exception";
}

[[noreturn]] void ReportCrash() {
    const std::string reason = DescribeUncaughtException();
    Analytics::Get().LogEvent("fatal_crash", {{"reason", reason}});
    engine::Panic(reason);
}

}  // namespace

LocalAnalytics::~LocalAnalytics() {
    if (previousHandler_) std::set_terminate(previousHandler_);
}

void LocalAnalytics::CheckDependencies(engine::Callback<const Status&> answer) {
    around_.timeline.After(kSecondsToCheck, [this, answer] {
        answer(around_.conditions.analyticsReady ? Status{true}
                                                 : Status{false, "the service is unavailable"});
    });
}

void LocalAnalytics::ReportUncaughtExceptionsAsFatal() {
    // A second call would save `ReportCrash` itself as the earlier handler.
    if (!previousHandler_) previousHandler_ = std::set_terminate(ReportCrash);
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!isCollecting_) return;
    engine::Json::Object params;
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { params.emplace_back(parameter.name, value); }, parameter.value);
    }
    records_.Append(name, std::move(params));
}

}  // namespace services
