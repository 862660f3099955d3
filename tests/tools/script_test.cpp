/*
 * Runs short playtest scripts and judges each by whether it passed, what it printed and which
 * problems were logged. Every call of `Play` makes its own driver and log capture, so no script
 * sees what another left behind. The tests cover steps that must fail, how a bad line is quoted,
 * autoplay from a covered start screen, and repeatability by seed.
 */
#include "playtest/script.h"

#include <sstream>

#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

// `Play` fills this by position, so the order of the fields matters.
struct Result {
    bool passed;
    std::string output;
    std::vector<std::string> problems;
};

Result Play(const std::string& text, std::uint64_t seed = 1) {
    // Made before the driver, so that problems logged while the driver is set up count as well.
    // The list is copied into the result before either object goes.
    const support::LogCapture log;
    playtest::Driver driver({.game = {.seed = seed}});
    std::istringstream script(text);
    std::ostringstream output;
    const bool passed = playtest::RunScript(driver, script, output);
    return {passed, output.str(), log.problems};
}

// Every playthrough relies on a wrong step failing.
TEST(Script, StopsAtAStepThatFailsAndSaysWhy) {
    // Each step is paired with a part of the message that must explain its failure.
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
        {"wait 3601", "longer than the 3600 s a step may take"},
        {"until shop 1e9", "longer than"},
        {"drag 1 1e9", "longer than"},
    };
    for (const auto& [step, reason] : cases) {
        const Result result = Play("# A comment.\n" + step + "\nstate");
        EXPECT_FALSE(result.passed) << step;
        EXPECT_EQ(result.output, "") << step;
        ASSERT_FALSE(result.problems.empty()) << step;
        EXPECT_THAT(result.problems.back(), testing::AllOf(HasSubstr("line 2: " + step), HasSubstr(reason)));
    }
}

TEST(Script, ShowsAnOffendingLineShortAndPrintable) {
    const std::string longWord(100, '7');
    // The first text needs its length of 14 spelled out, because the zero byte would otherwise end
    // it after "wait 1". In the third, the quoted line is cut at 60 characters, "wait " and 55
    // sevens, and the quoted word at 60 sevens. The last line is 3145728 bytes, three times the
    // limit.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("wait 1\0x\nstate", 14), R"(line 1: wait 1\x00x: "1\x00x" is no usable number)"},
        {"expect \x1b[2J 1", R"(line 1: expect \x1b[2J 1: the state has no "\x1b[2J")"},
        {"wait " + longWord,
         "line 1: wait " + longWord.substr(0, 55) + "...: \"" + longWord.substr(0, 60) + "...\""},
        {"wait 1 " + std::string(3 << 20, 'x'), "...: a line holds at most 1048576 bytes"},
    };
    for (const auto& [text, problem] : cases) {
        const Result result = Play(text);
        EXPECT_FALSE(result.passed) << problem;
        ASSERT_FALSE(result.problems.empty()) << problem;
        EXPECT_THAT(result.problems.back(), HasSubstr(problem));
        // Holds for the line of 3 MiB too, so a problem may never carry the whole text.
        EXPECT_LT(result.problems.back().size(), 200u) << problem;
    }
}

TEST(Script, TakesAnotherLevelListOnlyBeforeTheGameBoots) {
    // Even a wait of 0 seconds is enough to boot the game.
    const Result result = Play("wait 0\nlevels list.json");
    EXPECT_FALSE(result.passed);
    EXPECT_THAT(result.problems,
                testing::Contains(HasSubstr("line 2: levels list.json: the game has booted")));
}

TEST(Script, AutoplayClosesWhateverLiesOverTheStartScreen) {
    // Each setup leaves something open over the start screen. The last ends by expecting the ad,
    // so the case cannot pass without one being up when autoplay begins.
    const char* setups[] = {
        "until shop\ntap shop",
        "until shop\ntap shop\nwait 0.5\ntap shop.claim.1\nwait 0.5",
        "until skins\ntap skins",
        "until shop\nwait 6\nbackground\nforeground\nwait 1\nbackground\nforeground\nwait 0.5\nexpect ad "
        "appOpen",
    };
    for (const char* setup : setups) {
        const Result result = Play(std::string(setup) + "\nautoplay\nexpect outcome won\nexpect ad null");
        EXPECT_TRUE(result.passed) << setup << ": " << testing::PrintToString(result.problems);
    }
}

TEST(Script, RepeatsExactlyForASeed) {
    const std::string script = "monkey 90\nstate";
    const Result first = Play(script, 5);
    ASSERT_TRUE(first.passed);
    EXPECT_EQ(Play(script, 5).output, first.output);
    // Without this, a script whose output ignored the seed would pass the check above.
    EXPECT_NE(Play(script, 6).output, first.output);
}

}  // namespace
