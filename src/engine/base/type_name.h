#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type without its namespace.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine
