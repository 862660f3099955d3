#pragma once

#include "services/attribution.h"
#include "services/local/record_file.h"
#include "services/local/surroundings.h"

namespace services {

/// Stands in for the attribution service: it writes each call to a file.
class LocalAttribution : public Attribution {
public:
    LocalAttribution(Surroundings around, std::string path) : around_(around), records_(std::move(path)) {}

    void PreInitialise(std::string_view appKey) override;
    void Initialise(std::string_view appKey, const Config& config, const RemoteSettings& remote) override;
    void TrackImpression(const Impression& impression) override;

private:
    Surroundings around_;
    RecordFile records_;
};

}  // namespace services
