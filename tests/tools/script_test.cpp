#include "playtest/script.h"

#include <sstream>

#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

struct Result {
    bool passed;
    std::string output;
    std::vector<std::string> problems;
};

Result Play(const std::string& text, std::uint64_t seed = 1) {
    const support::LogCapture log;
    playtest::Driver driver({.game = {.seed = seed}});
    std::istringstream script(text);
    std::ostringstream output;
    const bool passed = playtest::RunScript(driver, script, output);
    return {passed, output.str(), log.problems};
}

// Every playthrough relies on a wrong step failing.
TEST(Script, StopsAtAStepThatFailsAndSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no such step"},
        {"wait", "missing"},
        {"wait soon", "no usable number"},
        {"wait -1", "negative"},
        {"wait 0 0", "too many"},
        {"tap shop", "no press would reach"},
        {"until shop 0.1", "not there after 0.1 s"},
        {"expect mood good", "the state has no"},
        {"expect outcome won", "outcome is \"none\""},
        {"expect timeScale 1.5", "timeScale is 1"},
        {"expect timeScale > 1", "timeScale is 1"},
        {"expect timeScale < 1", "timeScale is 1"},
        {"expect buttons has shop", "buttons is []"},
        {"expect scene lacks x", "not a list"},
        {"given ../save.json {}", "no folder"},
    };
    for (const auto& [step, reason] : cases) {
        const Result result = Play("# A comment.\n" + step + "\nstate");
        EXPECT_FALSE(result.passed) << step;
        EXPECT_EQ(result.output, "") << step;
        ASSERT_FALSE(result.problems.empty()) << step;
        EXPECT_THAT(result.problems.back(), testing::AllOf(HasSubstr("line 2: " + step), HasSubstr(reason)));
    }
}

TEST(Script, RepeatsExactlyForASeed) {
    const std::string script = "monkey 90\nstate";
    const Result first = Play(script, 5);
    ASSERT_TRUE(first.passed);
    EXPECT_EQ(Play(script, 5).output, first.output);
    EXPECT_NE(Play(script, 6).output, first.output);
}

}  // namespace
