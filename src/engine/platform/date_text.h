#pragma once

#include <optional>
#include <string>

/// Dates and times as text, to the second. They are counted as `Device::LocalTime` counts them, and a form is
/// a `strftime` pattern.
namespace engine {

/// The short date and long time of whichever region the process is in.
inline constexpr char kGeneralDateForm[] = "%x %X";

struct DateText {
    std::string text;
    /// Spelled out, so that it means the same in another region: "03/07/26" is March or July.
    std::string form;
};

/// In the region's general form, or in a neutral one where the region cannot read what it writes.
DateText WriteDate(double dateTime);

/// Empty unless all of the text is a date and time in that form.
std::optional<double> ReadDate(const std::string& text, const char* form);

}  // namespace engine
