/*
 * Demangles the name, falling back to the raw one on failure, and keeps what follows the last
 * colon: engine::Clock gives Clock.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/owned.h"

namespace engine {

std::string SimpleTypeName(const std::type_info& type) {
    const Owned<char, std::free> demangled{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr)};
    const std::string name = demangled ? demangled.get() : type.name();
    const std::size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace engine
