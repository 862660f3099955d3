/*
 * Wraps a parsed JSON tree in nodes that carry the file name and the path of their entry, such as
 * `levels[2].name`, for error messages. `Parse` makes the root, `Find` and `Items` derive nodes
 * further down through `Below`, and the typed readers check a value before they return it. A
 * failed check ends in `Fail`, which throws, so the code after it can rely on the check.
 */
#include "engine/base/asset_node.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/json.h"

namespace engine {

AssetNode::AssetNode(std::shared_ptr<const Json> value, std::string file, std::string entry)
    : value_(std::move(value)), file_(std::move(file)), entry_(std::move(entry)) {}

AssetNode AssetNode::Load(std::string_view relativePath) {
    return Parse(ReadAsset(relativePath), std::string(relativePath));
}

AssetNode AssetNode::Parse(std::string_view text, std::string fileName) {
    std::string error;
    std::optional<Json> root = Json::Parse(text, &error);
    if (!root) throw FatalError(Format("{}: {}", fileName, error));
    return {std::make_shared<const Json>(std::move(*root)), std::move(fileName), ""};
}

AssetNode AssetNode::Below(const Json& value, std::string entry) const {
    // Shares ownership of the whole tree while pointing at one value in it, so a node stays usable
    // after the root node is gone.
    return {std::shared_ptr<const Json>(value_, &value), file_, std::move(entry)};
}

AssetNode AssetNode::operator[](std::string_view key) const {
    std::optional<AssetNode> member = Find(key);
    if (!member) Fail(Format("\"{}\" is missing", key));
    return std::move(*member);
}

std::optional<AssetNode> AssetNode::Find(std::string_view key) const {
    if (!value_->AsObject()) Fail("must be an object");
    const Json* member = value_->Find(key);
    if (!member) return std::nullopt;
    // The dot is left out at the root: `size` there, but `player.size` below `player`.
    return Below(*member, Format("{}{}{}", entry_, entry_.empty() ? "" : ".", key));
}

std::vector<AssetNode> AssetNode::Items() const {
    if (!value_->AsArray()) Fail("must be a list");
    std::vector<AssetNode> items;
    // The list's size before each insertion is the index of the item being added, so the names
    // start at `[0]`.
    for (const Json& item : *value_->AsArray())
        items.push_back(Below(item, Format("{}[{}]", entry_, items.size())));
    return items;
}

std::vector<std::string> AssetNode::Keys() const {
    if (!value_->AsObject()) Fail("must be an object");
    std::vector<std::string> keys;
    for (const auto& member : *value_->AsObject()) keys.push_back(member.first);
    return keys;
}

void AssetNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(Format("unknown field \"{}\"", key));
    }
}

bool AssetNode::Bool() const {
    if (!value_->AsBool()) Fail("must be true or false");
    return *value_->AsBool();
}

int AssetNode::Int(int min, int max) const {
    const auto whole = value_->AsInteger();
    if (!whole) Fail("must be a whole number");
    // Both bounds are ints, so a number that passes also fits the cast below.
    if (*whole < min || *whole > max) Fail(Format("{} is not between {} and {}", *whole, min, max));
    return static_cast<int>(*whole);
}

float AssetNode::Float(float min, float max) const {
    if (!value_->AsNumber()) Fail("must be a number");
    // The clamp comes first because converting a double beyond float's range is undefined. A
    // written 1e300 becomes 1e30, which still fails the default maximum of 1e9.
    const double written = *value_->AsNumber();
    // Compared as the game keeps it, but reported as written.
    const auto number = static_cast<float>(std::clamp(written, -1e30, 1e30));
    // With a minimum of 0.1f, a written 0.1 passes; as a double it would lie just below that
    // bound.
    if (number < min || number > max) Fail(Format("{} is not between {} and {}", written, min, max));
    return number;
}

const std::string& AssetNode::String() const {
    if (!value_->AsString()) Fail("must be a text");
    return *value_->AsString();
}

void AssetNode::Fail(std::string_view reason) const {
    throw FatalError(Format("{}: {}{}{}", file_, entry_, entry_.empty() ? "" : ": ", reason));
}

}  // namespace engine
