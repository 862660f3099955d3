/*
 * Renders seconds as text with strftime and parses them back with strptime; WriteDate checks its
 * regional text through ReadDate before it settles on that form.
 */
#include "engine/platform/date_text.h"

#include <langinfo.h>

#include <array>
#include <ctime>

#include "engine/base/format.h"
#include "engine/base/saturate.h"

// Local times are counted without a zone, hence the UTC calendar throughout.
namespace engine {
namespace {

constexpr char kNeutralForm[] = "%Y-%m-%d %H:%M:%S";

DateText Write(std::time_t seconds, std::string form) {
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 256> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), form.c_str(), &parts);
    // When the text does not fit the buffer, strftime returns 0 and the text comes out empty.
    return {{text.data(), length}, std::move(form)};
}

}  // namespace

DateText WriteDate(double dateTime) {
    const auto seconds = Saturate<std::time_t>(dateTime);
    const DateText regional = Write(seconds, Format("{} {}", nl_langinfo(D_FMT), nl_langinfo(T_FMT)));
    // A two-digit year fails here: 1950 is written as 50 and read as 2050. Text that cannot be
    // parsed gives an empty optional, which equals no number.
    const bool readsBack = ReadDate(regional.text, regional.form.c_str()) == static_cast<double>(seconds);
    return readsBack ? regional : Write(seconds, kNeutralForm);
}

std::optional<double> ReadDate(const std::string& text, const char* form) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), form, &parts);
    if (!rest || *rest != '\0') return {};
    return static_cast<double>(timegm(&parts));
}

}  // namespace engine
