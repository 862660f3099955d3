/*
 * Writes the reason to stderr before aborting, since abort itself explains nothing.
 */
#include "engine/base/error.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void Panic(std::string_view reason) {
    std::fprintf(stderr, "panic: %.*s\n", static_cast<int>(reason.size()), reason.data());
    std::abort();
}

}  // namespace engine
