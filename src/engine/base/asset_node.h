#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Json;

/// One entry of a JSON asset, read with checks. Whatever is missing, of the wrong type or out of range throws
/// a `FatalError` that names the file, the entry and the reason.
class AssetNode {
public:
    /// The root of a file below `assets/`.
    static AssetNode Load(std::string_view relativePath);
    static AssetNode Parse(std::string_view text, std::string fileName);

    /// A member that must be there.
    AssetNode operator[](std::string_view key) const;
    /// A member that may be left out.
    std::optional<AssetNode> Find(std::string_view key) const;
    std::vector<AssetNode> Items() const;
    std::vector<std::string> Keys() const;
    /// Refuses any other member, so that a misspelt optional one does not go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float(float min = -1e9f, float max = 1e9f) const;
    const std::string& String() const;
    const Json& Raw() const { return *value_; }

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    AssetNode(std::shared_ptr<const Json> value, std::string file, std::string entry);
    AssetNode Below(const Json& value, std::string entry) const;

    std::shared_ptr<const Json> value_;
    std::string file_;
    std::string entry_;
};

}  // namespace engine
