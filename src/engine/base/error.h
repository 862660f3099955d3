#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// Something the program cannot run without is missing or wrong. `main` prints the one line and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ends the program at once over a mistake in its own code.
[[noreturn]] void Panic(std::string_view reason);

}  // namespace engine
