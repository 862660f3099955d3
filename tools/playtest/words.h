#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

/// The number that the whole text spells, if it is a finite one.
std::optional<double> ParseNumber(std::string_view text);

/// The start of a text from the script, short and printable, for a message: control bytes are written as
/// "\xNN", and a cut is marked "...".
std::string Excerpt(std::string_view text);

/// Takes a script's line apart from the left. A word that is missing or of the wrong kind is a `Failure`.
class Words {
public:
    /// Leaves out the comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    std::string_view Peek() const { return rest_.substr(0, rest_.find_first_of(" \t")); }
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);

    std::string Word();
    double Number();
    /// At most an hour.
    double Seconds();
    /// All that is left, spaces included.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view rest_;
};

}  // namespace playtest
