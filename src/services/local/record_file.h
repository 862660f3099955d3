#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace services {

/// Appends a line of JSON for each record, to no link and to nothing but a plain file. A full file is renamed
/// with ".1", in place of the one before it.
class RecordFile {
public:
    static constexpr std::uintmax_t kFullBytes = 256 * 1024;

    /// An empty path keeps no records.
    explicit RecordFile(std::string path) : path_(std::move(path)) {}

    /// A record that cannot be written is lost, with one warning until writing works again.
    void Append(std::string_view event, engine::Json::Object params);

private:
    std::string path_;
    bool isFailing_ = false;
};

}  // namespace services
