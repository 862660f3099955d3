#include <CLI/CLI.hpp>
#include <sstream>

#include "author/track_commands.h"
#include "content/levels/entry_reader.h"
#include "support/engine_test.h"

namespace {

std::string Author(const std::string& arguments) {
    std::ostringstream out;
    CLI::App commandLine;
    author::AddTrackCommands(commandLine, out);
    commandLine.parse(arguments);
    return out.str();
}

TEST(AuthorTest, PrintsWhatTheToolsMadeAsLevelEntries) {
    EXPECT_EQ(Author("number 25 --green --x -0.6 --z 12"),
              R"({"kind": "green", "z": 12, "x": -0.6, "value": 25},
)");
    EXPECT_EQ(Author("spawn --pattern grid --rows 1 --columns 2 --width 2 --z 8"),
              R"({"kind": "number", "z": 8, "x": -0.5, "value": 1},
{"kind": "number", "z": 8, "x": 0.5, "value": 2},
)");

    std::vector<int> values;
    const std::string lines = Author("powers --max 8");
    const std::string list = "[" + lines.substr(0, lines.rfind(',')) + "]";
    for (const auto& line : engine::AssetNode::Parse(list, "powers").Items()) {
        values.push_back(content::ReadEntries(line).at(0).value);
    }
    EXPECT_THAT(values, testing::ElementsAre(2, 4, 8));
    EXPECT_NE(Author("powers --max 8 --seed 2"), lines);
}

}  // namespace
