#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. It keeps the parser's heavy header out of everyone else's build.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members keep the order they were written in.
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Nothing when the text is not JSON; `error` then receives the reason. Of a member named twice in one
    /// object the last is kept, and `repeatsAKey` says whether there was one.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr,
                                     bool* repeatsAKey = nullptr);
    /// On one line, or indented by `indent` spaces.
    std::string Dump(int indent = -1) const;

    /// Each of these answers nothing for a value of another type. A whole number is also a number.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const;
    const Array* AsArray() const;
    const Object* AsObject() const;

    /// The member of an object; null when it is missing or this is no object.
    const Json* Find(std::string_view key) const;
    /// Adds or replaces a member. Anything but an object first becomes an empty one.
    void Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace engine
