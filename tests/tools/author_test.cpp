/*
 * Runs the authoring tool's command line inside the test process and checks its status, its
 * printed text and the problems it logs. Author turns one string into arguments, and Load passes
 * the printed lines to the game's own entry reader, which proves that they work as level data. A
 * mistake has to give status 2, no output and a single problem.
 */
#include <sstream>

#include "author/command_line.h"
#include "content/levels/entry_reader.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Authored {
    int status = 0;
    std::string out;
    std::vector<std::string> problems;
};

Authored Author(const std::string& arguments) {
    std::vector<std::string> words{"tallyrun-author"};
    // Splits at white space and knows no quotes, so an argument can't contain a space. An empty
    // string leaves just the program's name, which is the case of the missing subcommand.
    std::istringstream split(arguments);
    for (std::string word; split >> word;) words.push_back(word);
    // Filled only once `words` is complete: a later push_back could move the strings and leave
    // these pointers dangling.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());

    const support::LogCapture log;
    std::ostringstream out;
    const int status = author::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out);
    return {status, out.str(), log.problems};
}

/// Reads the printed lines as the game reads a level's track.
std::vector<content::Entry> Load(const std::string& lines) {
    // Every printed entry ends in a comma, which JSON does not allow before the closing bracket,
    // so the text is cut at its last one. Empty output has no comma and becomes an empty list.
    const std::string list = "[" + lines.substr(0, lines.rfind(',')) + "]";
    std::vector<content::Entry> entries;
    for (const auto& line : engine::AssetNode::Parse(list, "printed").Items()) {
        for (const content::Entry& entry : content::ReadEntries(line)) entries.push_back(entry);
    }
    return entries;
}

TEST(AuthorTest, PrintsWhatTheToolsMadeAsLevelEntries) {
    EXPECT_EQ(Author("number 25 --green --x -0.6 --z 12").out,
              R"({"kind": "green", "z": 12, "x": -0.6, "value": 25},
)");
    // Two columns across a width of 2 are each 1 wide, which puts their centres at -0.5 and 0.5.
    EXPECT_EQ(Author("spawn --pattern grid --rows 1 --columns 2 --width 2 --z 8").out,
              R"({"kind": "number", "z": 8, "x": -0.5, "value": 1},
{"kind": "number", "z": 8, "x": 0.5, "value": 2},
)");

    // The spawner's own bound of 1024 would end in a warning that it has no 16.
    std::vector<int> values;
    const Authored powers = Author("powers");
    for (const content::Entry& entry : Load(powers.out)) values.push_back(entry.value);
    EXPECT_THAT(values, ElementsAre(2, 4, 8));
    EXPECT_THAT(powers.problems, testing::IsEmpty());
    // 15 is also the bound when none is given: 2, 4 and 8 fit below it, and 16 would not.
    EXPECT_EQ(Author("powers --max 15").out, powers.out);
    EXPECT_NE(Author("powers --seed 2").out, powers.out);
}

TEST(AuthorTest, WhatItPrintsLoadsAndWhatItCannotDoGetsOneLine) {
    // Both areas just fit a level that runs from -10 to 2000: the first covers -10 to 10, the
    // second 1980 to 2000.
    for (const char* ends : {"--z 0 --length 20", "--z 1990 --length 20"}) {
        const Authored spawned = Author(std::string("spawn --pattern random --count 30 ") + ends);
        EXPECT_EQ(Load(spawned.out).size(), 36u) << ends;
    }

    // Each pair holds the arguments and a part of the message they must cause. NaN has cases of
    // its own because it compares false with both ends of a range, so a test for too small or too
    // large would let it through.
    const std::pair<const char*, const char*> mistakes[] = {
        {"spawn --z 0 --length 100", "the area runs from z = -50 to 50, beyond a level's -10 to 2000"},
        {"powers --z 1999", "beyond a level's"},
        {"number 5 --bonus --green", "--green excludes --bonus"},
        {"number 5 --red", "--red"},
        {"nosuch --z 3", "nosuch"},
        {"", "A subcommand is required"},
        {"powers --seed -1", "--seed"},
        {"number 5 --z nan", "--z: nan is not a number from 0 to 2000"},
        {"spawn --x nan", "--x: nan is not"},
        {"spawn --width nan", "--width: nan is not"},
        {"powers --length -inf", "--length: -inf is not"},
        {"powers --max 0", "--max: 0 is not a number from 2 to 15"},
        {"powers --max -5", "--max: -5 is not"},
        {"powers --max 16", "--max: 16 is not"},
        {"number 5 --fps 0", "not expected: --fps 0"},
    };
    for (const auto& [arguments, problem] : mistakes) {
        const Authored authored = Author(arguments);
        EXPECT_EQ(authored.status, 2) << arguments;
        EXPECT_EQ(authored.out, "") << arguments;
        EXPECT_THAT(authored.problems, ElementsAre(HasSubstr(problem))) << arguments;
    }
}

TEST(AuthorTest, HelpNamesEachKindOfValueOnce) {
    // The help text goes to the process's standard output, not to the stream that Author passes
    // in, so it is caught there.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Author("spawn --help").status, 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_THAT(help,
                testing::AllOf(HasSubstr("--x FLOAT in [-2, 2]=0"), HasSubstr("--count INT in [1, 1000]"),
                               testing::Not(HasSubstr("FLOAT:FLOAT")), testing::Not(HasSubstr("INT:INT"))));
}

}  // namespace
