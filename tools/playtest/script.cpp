/*
 * Reads a script line by line, looks up the first word of each in a table and calls the function
 * found there. That function takes its own arguments from the line's words and works the driver,
 * and words left over fail the line. Steps report trouble by throwing `Failure`, which RunScript()
 * catches, logs with the line's number and turns into false. Lines are read one at a time, so a
 * script may also come from a pipe that is still being written.
 */
#include "playtest/script.h"

#include <filesystem>
#include <istream>
#include <limits>
#include <map>
#include <ostream>

#include "engine/base/log.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/expectation.h"
#include "playtest/monkey.h"
#include "playtest/state.h"
#include "playtest/words.h"

namespace playtest {
namespace {

constexpr double kUsualPatience = 30;
/// Room for any data file that `given` lays out.
constexpr std::size_t kLongestLine = 1 << 20;

/// Keeps no more of a line than one byte past `kLongestLine`, so that a runaway one costs no memory.
bool ReadLine(std::istream& script, std::string& line) {
    line.clear();
    for (char byte; script.get(byte);) {
        if (byte == '\n') return true;
        line += byte;
        if (line.size() > kLongestLine) {
            // The rest of the line is dropped, so the next call starts on a fresh line and the
            // line count stays right.
            script.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return true;
        }
    }
    // A last line without a line break still counts, but the nothing after a final line break does
    // not.
    return !line.empty();
}

/// One line of a script, and what it acts on.
struct Step {
    Words words;
    Driver& driver;
    std::ostream& output;
    const std::string& folder;

    engine::Vec2 Point() {
        const double x = words.Number();
        return {x, words.Number()};
    }

    void Swipe(engine::Vec2 from) {
        // In a statement of its own, because C++ leaves open which function argument is evaluated
        // first, and the distance stands before the seconds in the script.
        const double screenWidths = words.Number();
        driver.Swipe(from, screenWidths, words.Seconds());
    }

    void Minimise(bool minimised) {
        // The engine is asked for only once a game is there. The frame afterwards lets the game
        // run once in its new condition.
        driver.Boot();
        engine::Engine::Get().SetMinimised(minimised);
        driver.Frame();
    }
};

void Until(Step& step) {
    const std::string button = step.words.Word();
    const double patience = step.words.AtEnd() ? kUsualPatience : step.words.Seconds();
    if (step.driver.WaitUntil([&] { return step.driver.CanTap(button); }, patience)) return;
    throw Failure(engine::Format("not there after {} s; the buttons are {}", patience,
                                 ReadState(step.driver).Find("buttons")->Dump()));
}

void Tap(Step& step) {
    // `tap 0.5 0.3` is a point and `tap pause` a button. A button whose name spells a number
    // cannot be tapped by name.
    if (ParseNumber(step.words.Peek())) return step.driver.Tap(step.Point());
    step.driver.Tap(step.words.Word());
}

void PlayRun(Step& step) {
    const Aim aim = step.words.Take("reckless") ? Aim::Lose : Aim::Win;
    // `reckless` has to stand before `to`, as the words are taken from the left.
    if (step.words.Take("to")) return Autoplay(step.driver, aim, step.words.Number());
    Autoplay(step.driver, aim);
}

void ExpectWithin(Step& step, double seconds) {
    // Parsed once, ahead of the wait, so a missing word fails at once and not after frames of
    // waiting.
    const Expectation expectation(step.words);
    if (step.driver.WaitUntil([&] { return expectation.HoldsIn(ReadState(step.driver)); }, seconds)) return;
    // No frame runs between the last look and this one, so the complaint is about the state that
    // failed. With zero seconds there is just one look.
    throw Failure(expectation.Complaint(ReadState(step.driver)));
}

void Given(Step& step) {
    const std::string name = step.words.Word();
    step.driver.WriteDataFile(name, step.words.Rest());
}

void ChooseLevels(Step& step) {
    // A list set now would wait unnoticed for the next boot, so the step fails instead.
    if (step.driver.HasBooted())
        throw Failure("the game has booted; levels go at the top or after a restart");
    // An absolute path in the script replaces the folder, as the path operator `/` does by itself.
    const auto path = std::filesystem::path(step.folder) / step.words.Rest();
    step.driver.GameSettings().content.levelList = std::filesystem::absolute(path);
}

// `restart` only quits. The next step that needs the game boots it, which leaves room for `given`
// and `levels` in between.
const std::map<std::string, void (*)(Step&)> kSteps{
    {"wait", [](Step& step) { step.driver.Wait(step.words.Seconds()); }},
    {"until", Until},
    {"tap", Tap},
    {"drag", [](Step& step) { step.Swipe(Driver::kOpenTrack); }},
    {"swipe", [](Step& step) { step.Swipe(step.Point()); }},
    {"autoplay", PlayRun},
    {"monkey", [](Step& step) { Monkey(step.driver, step.words.Seconds()); }},
    {"background", [](Step& step) { step.Minimise(true); }},
    {"foreground", [](Step& step) { step.Minimise(false); }},
    {"clock", [](Step& step) { step.driver.MoveClock(step.words.Number()); }},
    {"shot", [](Step& step) { step.driver.SaveScreenshot(step.words.Rest()); }},
    {"state", [](Step& step) { step.output << ReadState(step.driver).Dump() << std::endl; }},
    {"expect", [](Step& step) { ExpectWithin(step, 0); }},
    {"await", [](Step& step) { ExpectWithin(step, kUsualPatience); }},
    {"given", Given},
    {"services", [](Step& step) { step.driver.WriteDataFile("services.json", step.words.Rest()); }},
    {"levels", ChooseLevels},
    {"restart", [](Step& step) { step.driver.Quit(); }},
};

void Run(Step step) {
    // Blank lines and those with nothing but a comment.
    if (step.words.AtEnd()) return;
    const auto found = kSteps.find(step.words.Word());
    if (found == kSteps.end()) throw Failure("there is no such step");
    found->second(step);
    // Checked after the step has run, so its effect stands even when the line then fails.
    step.words.ExpectEnd();
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& output, const std::string& folder) {
    int lineNumber = 0;
    for (std::string line; ReadLine(script, line);) {
        ++lineNumber;
        // Only a `Failure` ends as a logged line and false; other exceptions, such as
        // `FatalError`, go on to the caller.
        try {
            if (line.size() > kLongestLine)
                throw Failure(engine::Format("a line holds at most {} bytes", kLongestLine));
            // Words is a view into `line`, which must stay unchanged until the step is done.
            Run({Words(line), driver, output, folder});
        } catch (const Failure& failure) {
            engine::LogError("line {}: {}: {}", lineNumber, Excerpt(line), failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace playtest
