#include "playtest/words.h"

#include <charconv>
#include <cmath>

#include "engine/base/format.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

/// Beyond any sensible script, and small enough to count in frames or pixels.
constexpr double kLargestNumber = 1e10;
/// Every frame of it is played, about 1.3 s of work at 60 a second; nothing in the game waits near as long.
/// Days and months go by with `clock`, which costs nothing.
constexpr double kLongestWait = 3600;
constexpr std::size_t kLongestExcerpt = 60;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string Excerpt(std::string_view text) {
    std::size_t cut = std::min(text.size(), kLongestExcerpt);
    // Not in the middle of a character.
    while (cut > 0 && cut < text.size() && (text[cut] & 0xc0) == 0x80) --cut;
    std::string excerpt;
    for (const unsigned char byte : text.substr(0, cut)) {
        excerpt += byte < 0x20 || byte == 0x7f ? engine::Format("\\x{:02x}", byte) : std::string(1, byte);
    }
    return cut < text.size() ? excerpt + "..." : excerpt;
}

Words::Words(std::string_view line) : rest_(Trimmed(line.substr(0, line.find('#')))) {}

bool Words::Take(std::string_view word) {
    if (Peek() != word) return false;
    Word();
    return true;
}

std::string Words::Word() {
    if (AtEnd()) throw Failure("a word is missing");
    const std::string word{Peek()};
    rest_ = Trimmed(rest_.substr(word.size()));
    return word;
}

double Words::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber(word);
    if (!number || std::abs(*number) > kLargestNumber)
        throw Failure(engine::Format("\"{}\" is no usable number", Excerpt(word)));
    return *number;
}

double Words::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw Failure("a time cannot be negative");
    if (seconds > kLongestWait)
        throw Failure(engine::Format("{} s is longer than the {} s a step may take", seconds, kLongestWait));
    return seconds;
}

std::string Words::Rest() {
    if (AtEnd()) throw Failure("a value is missing");
    return std::string{std::exchange(rest_, {})};
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw Failure(engine::Format("\"{}\" is one word too many", Excerpt(Peek())));
}

}  // namespace playtest
