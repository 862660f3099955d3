/*
 * Answers whether the device has a network from the platform's current reachability, and logs the
 * kind of connection while `debug` is set.
 */
#include "core/internet_checker.h"

#include "engine/base/log.h"
#include "services/reachability.h"

namespace KestrumPlugin {

bool InternetChecker::IsInternetAvailable() const {
    using services::Network;
    const Network network = services::Reachability::Get().Current();
    if (network == Network::LocalArea) Log("Connected via Wi-Fi.");
    if (network == Network::Carrier) Log("Connected via Mobile Data.");
    if (network == Network::NotReachable) Log("No internet connection.");
    // Tests for the one negative state, so a kind of network without a log line above still counts
    // as available.
    return network != Network::NotReachable;
}

void InternetChecker::Log(std::string_view log) const {
    if (debug) engine::Log("{}", log);
}

}  // namespace KestrumPlugin
