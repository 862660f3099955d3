#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Owns an object of a C library, and hands it to `Free` in the end.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace engine
