#pragma once

#include <span>
#include <string_view>

#include "engine/base/json.h"

namespace engine {
class Store;
}

/// Reads the fields of a record from a store, which may hold anything. A missing field leaves its target
/// alone; so does one of the wrong type, with a warning, and the store keeps its file as it was.
class StoredRecord {
public:
    /// `name` is for the warnings. No record at all reads like one with no fields.
    StoredRecord(const engine::Json* record, std::string_view name, engine::Store& store);

    void Read(std::string_view field, bool& target) const;
    /// A count or a level: a negative one reads as 0, and one beyond 32 bits as the largest there is.
    void Read(std::string_view field, int& target) const;
    /// Empty when the field is no list.
    std::span<const engine::Json> List(std::string_view field) const;
    /// For a field that has one right value: any other is warned of, and reads as that one.
    void Expect(std::string_view field, int value) const;
    /// Warns that something of the record is dropped.
    void WarnOfDamage(const std::string& warning) const;

private:
    const engine::Json* Find(std::string_view field) const;
    void WarnOfType(std::string_view field, std::string_view expected) const;

    const engine::Json* record_;
    std::string_view name_;
    engine::Store& store_;
};
