/*
 * Copies fields of a stored record into typed targets and reports what does not fit. Lookups go
 * through Find, which makes a missing record look like a missing field. A missing field is passed
 * over silently, while an unusable one ends in WarnOfDamage.
 */
#include "core/data/stored_record.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/storage/store.h"

StoredRecord::StoredRecord(const engine::Json* record, std::string_view name, engine::Store& store)
    : record_(record), name_(name), store_(store) {
    // Null is the normal case before a first save, so only a value that is present but no object
    // warns.
    if (record && !record->AsObject())
        WarnOfDamage(engine::Format("The saved {} is not a record, and is ignored.", name));
}

void StoredRecord::Read(std::string_view field, bool& target) const {
    const engine::Json* value = Find(field);
    if (!value) return;
    if (!value->AsBool()) return WarnOfType(field, "true or false");
    target = *value->AsBool();
}

void StoredRecord::Read(std::string_view field, int& target) const {
    const engine::Json* value = Find(field);
    if (!value) return;
    const std::optional<double> number = value->AsNumber();
    // A fraction differs from its floor: 2.5 is refused, while 3.0 passes.
    if (!number || *number != std::floor(*number)) return WarnOfType(field, "a whole number");
    // A stored -4 becomes 0, and 3000000000 becomes 2147483647. The target then differs from the
    // number, which is how the next test notices the cut.
    target = std::max(0, engine::Saturate<int>(*number));
    if (target != *number) {
        WarnOfDamage(
            engine::Format("The saved {}.{} is out of range, and reads as {}.", name_, field, target));
    }
}

std::span<const engine::Json> StoredRecord::List(std::string_view field) const {
    const engine::Json* value = Find(field);
    if (value && value->AsArray()) return *value->AsArray();
    if (value) WarnOfType(field, "a list");
    return {};
}

const engine::Json* StoredRecord::Find(std::string_view field) const {
    return record_ ? record_->Find(field) : nullptr;
}

void StoredRecord::Expect(std::string_view field, int value) const {
    // Starts at the right value, so a field that is missing or of the wrong type compares equal
    // below and is not reported a second time.
    int stored = value;
    Read(field, stored);
    if (stored != value) {
        WarnOfDamage(
            engine::Format("The saved {}.{} can only be {}, and reads as that.", name_, field, value));
    }
}

/// What is ignored is overwritten later, so the file is kept as it was.
void StoredRecord::WarnOfDamage(const std::string& warning) const {
    engine::LogWarning("{}", warning);
    store_.KeepOriginal();
}

void StoredRecord::WarnOfType(std::string_view field, std::string_view expected) const {
    WarnOfDamage(engine::Format("The saved {}.{} is not {}, and is ignored.", name_, field, expected));
}
