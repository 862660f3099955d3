/*
 * Implements the helpers that the engine tests share: capturing the log, handling files in a
 * temporary folder, and running frames of a fixed length. RunFor and Point both go through Frames.
 */
#include "support/engine_test.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace support {

LogCapture::LogCapture() {
    engine::SetVerbose(true);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level != engine::LogLevel::Info) problems.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it has to go before the vectors it fills.
    engine::SetLogSink({});
    engine::SetVerbose(false);
}

void TemporaryFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream(File(name), std::ios::binary) << content;
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ostringstream content;
    // A missing file adds nothing, which leaves the string empty.
    content << std::ifstream(File(name), std::ios::binary).rdbuf();
    return content.str();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

void EngineTest::RunFor(float seconds) {
    // Rounded, because the float quotient may fall just short of a whole number of frames and
    // truncation would lose one.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Point(engine::PointerEvent::Kind kind, engine::Vec2 position, bool isTouch) {
    engine::Input::Get().Push({kind, position, isTouch});
    Frames(1);
}

}  // namespace support
