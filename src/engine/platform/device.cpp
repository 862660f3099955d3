/*
 * Sends addresses with a lower-case http or https prefix to the virtual OpenWebAddress, and logs
 * others.
 */
#include "engine/platform/device.h"

#include "engine/base/log.h"

namespace engine {

void Device::OpenUrl(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://")) return OpenWebAddress(url);
    LogWarning("Not opening \"{}\": it is not an http or https address.", url);
}

}  // namespace engine
