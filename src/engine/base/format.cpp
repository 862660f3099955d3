/*
 * Inserts commas from the right, so earlier positions stay valid: 1234567 becomes 1234,567, then
 * 1,234,567.
 */
#include "engine/base/format.h"

namespace engine {

std::string WithThousands(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

}  // namespace engine
