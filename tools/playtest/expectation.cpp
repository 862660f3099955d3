/*
 * Reads a key, a test and a value from a script's line once, and can then be held against one
 * state after another while a step waits. HoldsIn() picks the comparison, and both equality and
 * the list tests go through Matches().
 */
#include "playtest/expectation.h"

#include <algorithm>

#include "engine/base/format.h"
#include "playtest/driver.h"

namespace playtest {

using engine::Json;

// The fields are filled in the order the class declares them, and each takes its words from the
// left, so that order is the order of the script's syntax.
Expectation::Expectation(Words& words) : key_(words.Word()), test_(ReadTest(words)), value_(words.Rest()) {}

Expectation::Test Expectation::ReadTest(Words& words) {
    if (words.Take("has")) return Test::Has;
    if (words.Take("lacks")) return Test::Lacks;
    if (words.Take("<")) return Test::Below;
    if (words.Take(">")) return Test::Above;
    // No word is taken here: in `cash 50` the 50 is left for the value.
    return Test::Is;
}

bool Expectation::HoldsIn(const Json& state) const {
    const Json* actual = state.Find(key_);
    if (!actual) throw Failure(engine::Format("the state has no \"{}\"", Excerpt(key_)));
    if (test_ == Test::Is) return Matches(*actual);
    if (test_ == Test::Has || test_ == Test::Lacks) return IsAmong(*actual) == (test_ == Test::Has);

    const std::optional<double> limit = ParseNumber(value_);
    if (!limit) throw Failure(engine::Format("\"{}\" is not a number", Excerpt(value_)));
    const std::optional<double> number = actual->AsNumber();
    // A member that is not a number, null included, is neither below nor above.
    return number && (test_ == Test::Below ? *number < *limit : *number > *limit);
}

std::string Expectation::Complaint(const Json& state) const {
    // HoldsIn() goes first, as it throws for a missing key and this does not look.
    return engine::Format("{} is {}", key_, state.Find(key_)->Dump());
}

bool Expectation::Matches(const Json& actual) const {
    // Compared by value, so `50`, `+50` and `5e1` all match 50.
    if (actual.AsNumber()) return actual.AsNumber() == ParseNumber(value_);
    // A text needs no quotes.
    return (actual.AsString() && *actual.AsString() == value_) || Json::Parse(value_) == actual;
}

bool Expectation::IsAmong(const Json& list) const {
    if (!list.AsArray()) throw Failure(engine::Format("{} is not a list", key_));
    // In an empty list nothing matches, so `has` fails and `lacks` holds.
    return std::ranges::any_of(*list.AsArray(), [this](const Json& entry) { return Matches(entry); });
}

}  // namespace playtest
