/*
 * Loads three settings files in the constructor and refuses a malformed link or app key there, so
 * a mistake shows on loading and not when the value is first used.
 */
#include "content/boot/settings.h"

#include "content/boot/ad_settings.h"

namespace content {
namespace {

using engine::AssetNode;

constexpr std::size_t kAppKeyLength = 16;

const std::string& ReadLink(const AssetNode& node) {
    if (!node.String().starts_with("https://") && !node.String().starts_with("http://")) {
        node.Fail("must be an http or https address");
    }
    return node.String();
}

const std::string& ReadAppKey(const AssetNode& node) {
    const std::string& key = node.String();
    // Both tests are needed: the length alone lets other characters in, and the search alone
    // accepts an empty key.
    if (key.size() != kAppKeyLength || key.find_first_not_of("0123456789abcdef") != std::string::npos) {
        node.Fail("must be 16 lowercase hexadecimal characters");
    }
    return key;
}

}  // namespace

Settings::Settings() : ads(AssetNode::Load(kAdSettingsFile)) {
    // The ad settings are kept as a node, so they are checked as a whole before the other files
    // are read.
    CheckAdSettings(ads);

    const AssetNode attribution = AssetNode::Load("settings/attribution.json");
    attributionAppKey = ReadAppKey(attribution["appKey"]);
    secondNetworkAppId = attribution["secondNetworkAppId"].String();

    const AssetNode links = AssetNode::Load("settings/links.json");
    storePage = ReadLink(links["storePage"]);
    for (const AssetNode& game : links["promotions"].Items()) {
        promotions.push_back({game["name"].String(), game["icon"].String(), ReadLink(game["url"])});
    }
}

}  // namespace content
