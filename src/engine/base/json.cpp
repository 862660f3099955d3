#include "engine/base/json.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/saturate.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Values are walked recursively, so a damaged file must not be able to nest without end.
constexpr int kDeepestNesting = 64;

/// Limits the nesting, and notes a member named twice in one object, of which the parser keeps the last.
class Watch {
public:
    // Events arrive in text order, and the stack holds one set of keys for each object still open.
    // A key is therefore compared only with its siblings: {"a":{"a":1}} repeats nothing, while
    // {"a":1,"a":2} does.
    bool operator()(int depth, Document::parse_event_t event, Document& parsed) {
        // The exception unwinds the parser and becomes the error text of Parse.
        if (depth > kDeepestNesting) throw std::length_error("nested too deeply");
        using enum Document::parse_event_t;
        if (event == object_start) objectKeys_.emplace_back();
        if (event == object_end) objectKeys_.pop_back();
        if (event == key && !objectKeys_.back().insert(parsed.get<std::string>()).second) repeatsAKey = true;
        return true;
    }

    bool repeatsAKey = false;

private:
    std::vector<std::set<std::string>> objectKeys_;
};

Json FromDocument(const Document& node) {
    if (node.is_boolean()) return node.get<bool>();
    // The library counts unsigned numbers as integers too, so they are tested first. One beyond
    // the signed range is capped: 18446744073709551615 becomes 9223372036854775807.
    if (node.is_number_unsigned()) return Saturate<std::int64_t>(node.get<std::uint64_t>());
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_array()) {
        Json::Array items;
        for (const Document& item : node) items.push_back(FromDocument(item));
        return items;
    }
    if (node.is_object()) {
        Json::Object members;
        for (const auto& member : node.items())
            members.emplace_back(member.key(), FromDocument(member.value()));
        return members;
    }
    return {};
}

Document ToDocument(const Json& value) {
    if (const auto flag = value.AsBool()) return *flag;
    // Must come before AsNumber, which also accepts whole numbers and would turn 3 into 3.0.
    if (const auto whole = value.AsInteger()) return *whole;
    if (const auto number = value.AsNumber()) return *number;
    if (const auto* text = value.AsString()) return *text;
    if (const auto* items = value.AsArray()) {
        Document node = Document::array();
        for (const Json& item : *items) node.push_back(ToDocument(item));
        return node;
    }
    if (const auto* members = value.AsObject()) {
        Document node = Document::object();
        for (const auto& [key, member] : *members) node[key] = ToDocument(member);
        return node;
    }
    return nullptr;
}

// The parser's messages begin with an identifier in brackets, which tells a reader nothing.
std::string WithoutIdentifier(const std::string& message) {
    // "[json.exception.parse_error.101] parse error" becomes "parse error". The message from Watch
    // has no bracket and passes unchanged.
    const std::size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

template <class T, class Variant>
std::optional<T> Copy(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would convert to bool, which the language prefers over
// building a std::string.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error, bool* repeatsAKey) {
    try {
        Watch watch;
        Json parsed =
            FromDocument(Document::parse(text, [&](int depth, Document::parse_event_t event, Document& node) {
                // The parser stores its callback by value, so the lambda refers to the one Watch;
                // a copy would keep the repeated-key flag to itself.
                return watch(depth, event, node);
            }));
        if (repeatsAKey) *repeatsAKey = watch.repeatsAKey;
        return parsed;
    } catch (const std::exception& failure) {
        if (error) *error = WithoutIdentifier(failure.what());
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the library's
    // default would throw.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    return Copy<bool>(value_);
}

std::optional<std::int64_t> Json::AsInteger() const {
    return Copy<std::int64_t>(value_);
}

std::optional<double> Json::AsNumber() const {
    if (const auto whole = AsInteger()) return static_cast<double>(*whole);
    return Copy<double>(value_);
}

const std::string* Json::AsString() const {
    return std::get_if<std::string>(&value_);
}

const Json::Array* Json::AsArray() const {
    return std::get_if<Array>(&value_);
}

const Json::Object* Json::AsObject() const {
    return std::get_if<Object>(&value_);
}

const Json* Json::Find(std::string_view key) const {
    if (const Object* members = AsObject()) {
        for (const auto& [name, member] : *members) {
            if (name == key) return &member;
        }
    }
    return nullptr;
}

void Json::Set(std::string_view key, Json value) {
    if (!AsObject()) value_.emplace<Object>();
    Object& members = std::get<Object>(value_);
    for (auto& [name, member] : members) {
        if (name == key) {
            member = std::move(value);
            return;
        }
    }
    // Appending may reallocate the members, so a pointer from an earlier Find must not be kept
    // across Set.
    members.emplace_back(key, std::move(value));
}

bool Json::operator==(const Json& other) const {
    // Compares the alternative as well as the content: the integer 1 differs from the double 1.0,
    // and objects with the same members in another order differ.
    return value_ == other.value_;
}

}  // namespace engine
