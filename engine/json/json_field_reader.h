#pragma once

// Reads a saved record field by field, for records where one value that does not fit must not
// cost the others: each field is read with the general reader's rules (json_full_profile.h),
// and a field whose value does not read takes the value a default-made record has, while the
// other fields keep what they read.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/json_full_profile.h"

namespace Engine {

struct FieldReadFailure {
    std::string field;   // the record's field name
    std::string reason;  // the reader's message, naming the path and the value
};

// Reads one value over the target; false, with the target set to `fallback`, when it does not
// read. `name` labels the path of the message.
template <class T>
bool ReadValueOrDefault(const JsonDetail::Json& json, std::string_view name, T& target, const T& fallback,
                        std::string& reason) {
    T read = target;
    try {
        FullJsonDetail::ReadContext context;
        JsonDetail::JsonPathScope scope(context.path, name);
        FullJsonDetail::Read(json, read, context);
    } catch (const FullJsonDetail::ReadFailure& failure) {
        target = fallback;
        reason = failure.what();
        return false;
    }
    target = std::move(read);
    return true;
}

// The fields of the object over the record; the fields that did not read, in field order, each
// set to its value in `fallbacks`. A missing key keeps the field as it was. The object must be a
// JSON object.
template <JsonRecord T>
std::vector<FieldReadFailure> ReadFieldByField(const JsonDetail::Json& object, T& record, const T& fallbacks) {
    std::vector<FieldReadFailure> failures;
    // The fallback record's fields, visited in the same order.
    std::vector<const void*> fallbackFields;
    VisitJsonFields(fallbacks, [&](const char*, const auto& field) { fallbackFields.push_back(&field); });
    std::size_t index = 0;
    VisitJsonFields(record, [&](const char* name, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        const Field& fallback = *static_cast<const Field*>(fallbackFields[index++]);
        const JsonDetail::Json* json = JsonDetail::FindKey(object, name, true);
        if (json == nullptr) return;
        std::string reason;
        if (!ReadValueOrDefault(*json, name, field, fallback, reason)) failures.push_back({name, std::move(reason)});
    });
    return failures;
}

// The same, a field that does not read taking a default-made record's value.
template <JsonRecord T>
std::vector<FieldReadFailure> ReadFieldByField(const JsonDetail::Json& object, T& record) {
    return ReadFieldByField(object, record, T{});
}

namespace FieldReaderDetail {

// A field read inside, field by field: a record of the general writer's, not one with an adapter
// of its own, whose text only the adapter knows.
template <class T>
concept NestedRecord = JsonRecord<T> && !HasFullJsonAdapter<T>;

template <class T>
struct RecordList : std::false_type {};
template <class E, class A>
struct RecordList<std::vector<E, A>> : std::bool_constant<NestedRecord<E>> {
    using Entry = E;
};

// What a list entry that is no record becomes: a default-made entry, so the list keeps its
// length (lists read by position), or nothing (lists of entries that stand alone).
enum class NotARecord { DefaultEntry, Dropped };

template <JsonRecord T>
void ReadEntries(const JsonDetail::Json& object, T& record, const T& fallbacks, const std::string& prefix,
                 NotARecord notARecord, std::vector<FieldReadFailure>& failures) {
    std::vector<const void*> fallbackFields;
    VisitJsonFields(fallbacks, [&](const char*, const auto& field) { fallbackFields.push_back(&field); });
    std::size_t index = 0;
    VisitJsonFields(record, [&](const char* name, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        const Field& fallback = *static_cast<const Field*>(fallbackFields[index++]);
        const JsonDetail::Json* json = JsonDetail::FindKey(object, name, true);
        if (json == nullptr) return;
        const std::string path = prefix + name;
        if constexpr (NestedRecord<Field>) {
            if (json->is_object()) return ReadEntries(*json, field, fallback, path + ".", notARecord, failures);
        } else if constexpr (RecordList<Field>::value) {
            using Entry = typename RecordList<Field>::Entry;
            if (json->is_array()) {
                Field entries;
                entries.reserve(json->size());
                for (std::size_t i = 0; i < json->size(); ++i) {
                    const std::string at = path + "[" + std::to_string(i) + "]";
                    const JsonDetail::Json& item = (*json)[i];
                    if (item.is_object()) {
                        Entry entry;
                        ReadEntries(item, entry, Entry{}, at + ".", notARecord, failures);
                        entries.push_back(std::move(entry));
                        continue;
                    }
                    // A null keeps its place quietly, as the general reader reads it.
                    if (!item.is_null() || notARecord == NotARecord::Dropped)
                        failures.push_back({at, std::string("is ") + JsonDetail::KindName(item) + ", not a record"});
                    if (notARecord == NotARecord::DefaultEntry) entries.emplace_back();
                }
                field = std::move(entries);
                return;
            }
        }
        std::string reason;
        if (!ReadValueOrDefault(*json, path, field, fallback, reason)) failures.push_back({path, std::move(reason)});
    });
}

}  // namespace FieldReaderDetail

// As ReadFieldByField, and a field that is itself a record, or a list of records, is read the
// same way inside: a value that does not read costs only itself, wherever it sits. A list entry
// that is no record starts as a default-made one; the list keeps its length. A failure's field
// is the path from the top ("offerProgress[2].purchaseCount").
template <JsonRecord T>
std::vector<FieldReadFailure> ReadFieldByFieldDeep(const JsonDetail::Json& object, T& record) {
    std::vector<FieldReadFailure> failures;
    FieldReaderDetail::ReadEntries(object, record, T{}, std::string(), FieldReaderDetail::NotARecord::DefaultEntry,
                                   failures);
    return failures;
}

// The same for a record whose lists hold entries that stand alone: an entry that is no object
// (a null too) is dropped and named ("runningTasks[2]"), the others read field by field over a
// default-made entry ("runningTasks[2].taskState").
template <JsonRecord T>
std::vector<FieldReadFailure> ReadEntryByEntry(const JsonDetail::Json& object, T& record, const T& fallbacks) {
    std::vector<FieldReadFailure> failures;
    FieldReaderDetail::ReadEntries(object, record, fallbacks, std::string(), FieldReaderDetail::NotARecord::Dropped,
                                   failures);
    return failures;
}
template <JsonRecord T>
std::vector<FieldReadFailure> ReadEntryByEntry(const JsonDetail::Json& object, T& record) {
    return ReadEntryByEntry(object, record, T{});
}

}  // namespace Engine
