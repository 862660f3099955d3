/*
 * Turns a command line into checked settings and an exit status. The option helpers attach
 * validators that run while RunProgram parses, so the body starts only after the flags have
 * passed. A validator reports a problem as text, and ParseSize throws; both arrive in RunProgram
 * as parse errors, where they become one logged line and a status.
 */
#include "app/program.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/gl_window.h"
#include "engine/storage/folder_lock.h"

namespace app {
namespace {

constexpr int kSmallestSide = engine::GlWindow::kSmallestSide;
constexpr int kLargestSide = 8192;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

engine::Vec2 ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char more = 0;
    // Two conversions must succeed and no third: "540x960" gives 2, "540x960p" gives 3 because the
    // last character is caught, and "540" gives 1. The width limit of five keeps a long number
    // from overflowing: "123456x700" stops after 12345, where an x was due, and gives 1.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", engine::Format("\"{}\" is not WxH with sides from {} to {}",
                                                            text, kSmallestSide, kLargestSide));
    }
    return {width, height};
}

/// In the order given: the parser's own message lists them backwards.
std::string Unexpected(const CLI::App& commandLine) {
    const std::vector<std::string> words = commandLine.remaining(true);
    std::string list;
    for (const std::string& word : words) list += (list.empty() ? "" : " ") + word;
    return engine::Format("The following {} not expected: {}",
                          words.size() > 1 ? "arguments were" : "argument was", list);
}

}  // namespace

void GameFlags::AddTo(CLI::App& commandLine, const std::string& defaultFolder) {
    // One that cannot hold a save would keep nothing, and say nothing of it.
    const CLI::Validator aFolder(
        [](const std::string& text) {
            // To the parser an empty answer means the value is accepted, and other text is the
            // error.
            return text.empty() ? "must name a folder" : engine::FolderProblem(text);
        },
        "");
    // The default folder appears only in the help. The field stays empty without the flag, and the
    // caller fills it in.
    commandLine.add_option("--data-dir", dataFolder, "Where progress is kept (" + defaultFolder + ")")
        ->type_name("DIR")
        ->check(aFolder);
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); },
            "The window's size (540x960)")
        ->type_name("WxH");
    commandLine.add_flag_callback(
        "--verbose", [] { engine::SetVerbose(true); }, "Log plain lines too");
}

void AddSeedOption(CLI::App& command, std::uint64_t& seed, const std::string& description) {
    // Read as unsigned, -1 would be taken for the largest seed.
    const auto notNegative = [](const std::string& text) {
        return text.starts_with('-') ? engine::Format("{} is negative", text) : std::string();
    };
    command.add_option("--seed", seed, description)->type_name("N")->check(CLI::Validator(notNegative, ""));
}

CLI::Option* Within(CLI::Option* option, double low, double high) {
    const auto check = [=](const std::string& text) {
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        const bool fits =
            !text.empty() && *end == 0 && std::isfinite(number) && number >= low && number <= high;
        return fits ? std::string() : engine::Format("{} is not a number from {} to {}", text, low, high);
    };
    // The range is appended to the type name set so far, so a later type_name call would wipe it
    // from the help.
    const std::string type = option->get_type_name();
    return option->type_name(engine::Format("{} in [{}, {}]", type, low, high))
        ->check(CLI::Validator(check, ""));
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body) try {
    commandLine.parse(argc, argv);
    return body();
} catch (const CLI::Success& request) {
    return commandLine.exit(request);
} catch (const CLI::ExtrasError&) {
    engine::LogError("{} (see --help)", Unexpected(commandLine));
    return kBadUsage;
} catch (const CLI::ParseError& error) {
    engine::LogError("{} (see --help)", error.what());
    return kBadUsage;
} catch (const engine::FatalError& error) {
    engine::LogError("{}", error.what());
    return kFailure;
}

}  // namespace app
