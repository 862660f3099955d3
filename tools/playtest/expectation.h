#pragma once

#include <string>

#include "engine/base/json.h"
#include "playtest/words.h"

namespace playtest {

/// A claim about one member of the state: `KEY [has|lacks|<|>] VALUE`.
class Expectation {
public:
    explicit Expectation(Words& words);

    /// Throws `Failure` when the state has no such member.
    bool HoldsIn(const engine::Json& state) const;
    /// What the member is instead.
    std::string Complaint(const engine::Json& state) const;

private:
    enum class Test { Is, Has, Lacks, Below, Above };

    static Test ReadTest(Words& words);
    bool Matches(const engine::Json& actual) const;
    bool IsAmong(const engine::Json& list) const;

    std::string key_;
    Test test_;
    std::string value_;
};

}  // namespace playtest
