#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/prefs/preference_repairs.h"
#include "engine/prefs/preferences.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::Foundation {

namespace PreferenceRecordDetail {

inline std::optional<Engine::JsonDetail::Json> Document(std::string_view key, bool (*fits)(const Engine::JsonDetail::Json&),
                                                        const char* expected) {
    const std::string text = Engine::PlayerPrefs::GetString(key);
    std::string failure;
    std::optional<Engine::JsonDetail::Json> json = Engine::JsonDetail::TryParse(text, false, failure);
    if (Engine::JsonDetail::IsBlank(text)) failure = "it is empty";
    else if (json && !fits(*json)) failure = std::string("it is ") + Engine::JsonDetail::KindName(*json) + ", not " + expected;
    if (json && fits(*json) && !Engine::JsonDetail::IsBlank(text)) return json;
    Engine::ReportRepairedPreference(key, "does not read (" + failure + "); it starts from its defaults");
    return std::nullopt;
}

template <Engine::JsonRecord T>
bool ReadFields(std::string_view key, const Engine::JsonDetail::Json& object, T& record, const std::string& prefix) {
    const std::vector<Engine::FieldReadFailure> failures = Engine::ReadFieldByFieldDeep(object, record);
    for (const Engine::FieldReadFailure& bad : failures)
        Engine::ReportRepairedPreference(key, "holds '" + prefix + bad.field + "' that does not read (" + bad.reason +
                                                  "); it starts from its default");
    return !failures.empty();
}

}  // namespace PreferenceRecordDetail

// A record kept as JSON text in one preference, read as a save file is: field by field over
// its defaults. A field that does not read starts from its default and the others keep what
// they read; a text that does not read at all (an emptied entry too) starts the record from
// its defaults. Each repair keeps a copy of the preferences file as it was (once a store) and
// logs one line naming the file, the key and the field (ReportRepairedPreference). No entry is
// the defaults, without a line. The entry itself is left as it is: the owner's next save
// writes the repaired record.
// `repaired`, when given, is set when anything was repaired, for an owner that writes the
// repaired record back at once.
template <Engine::JsonRecord T>
T ReadPreferenceRecord(std::string_view key, bool* repaired = nullptr, T defaults = T{}) {
    bool any = false;
    if (Engine::PlayerPrefs::HasKey(key)) {
        const auto json = PreferenceRecordDetail::Document(
            key, [](const Engine::JsonDetail::Json& value) { return value.is_object(); }, "an object");
        any = !json || PreferenceRecordDetail::ReadFields(key, *json, defaults, "");
    }
    if (repaired) *repaired = any;
    return defaults;
}

// A list of records: each entry read field by field; an entry that is no record starts from a
// default-made one, so the list keeps its length.
template <Engine::JsonRecord T>
std::vector<T> ReadPreferenceRecordList(std::string_view key, bool* repaired = nullptr) {
    std::vector<T> list;
    if (repaired) *repaired = false;
    if (!Engine::PlayerPrefs::HasKey(key)) return list;
    const auto json = PreferenceRecordDetail::Document(
        key, [](const Engine::JsonDetail::Json& value) { return value.is_array(); }, "a list");
    if (repaired) *repaired = !json;
    if (!json) return list;
    list.resize(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        const bool isRecord = (*json)[i].is_object();
        const bool bad = !isRecord || PreferenceRecordDetail::ReadFields(key, (*json)[i], list[i], at + ".");
        if (bad && repaired) *repaired = true;
        if (!isRecord)
            Engine::ReportRepairedPreference(key, "holds '" + at + "' that is " +
                                                      Engine::JsonDetail::KindName((*json)[i]) +
                                                      ", not a record; it starts from its defaults");
    }
    return list;
}

// The record of a persistent variable's preference, read as above over the variable's default
// value, a list of records entry by entry (an entry that is no record is dropped), and the
// repaired record written back over the entry at once. An absent key reads as the default,
// silently.
template <Engine::JsonRecord T>
T ReadPreferenceRecord(const PersistantVariable<T>& variable) {
    const std::string& key = variable.Key();
    if (!Engine::PlayerPrefs::HasKey(key)) return variable.DefaultValue();
    const auto json = PreferenceRecordDetail::Document(
        key, [](const Engine::JsonDetail::Json& value) { return value.is_object(); }, "an object");
    if (!json) {
        variable.SetValue(variable.DefaultValue());
        return variable.DefaultValue();
    }
    T record = variable.DefaultValue();
    const auto failures = Engine::ReadEntryByEntry(*json, record, variable.DefaultValue());
    for (const Engine::FieldReadFailure& bad : failures)
        Engine::ReportRepairedPreference(
            key, "holds '" + bad.field + "' that does not read (" + bad.reason + "); " +
                     (bad.field.ends_with(']') ? "the entry is dropped" : "it takes its default"));
    if (!failures.empty()) variable.SetValue(record);
    return record;
}

// Holds the value within low..high, telling the repair as the readers above do; true when it
// was outside.
inline bool ClampPreferenceField(std::string_view key, const std::string& field, std::int32_t& value,
                                 std::int32_t low, std::int32_t high) {
    if (high < low) high = low;
    if (value >= low && value <= high) return false;
    const std::int32_t was = value;
    value = value < low ? low : high;
    Engine::ReportRepairedPreference(key, "holds '" + field + "' " + std::to_string(was) + "; it is set to " +
                                              std::to_string(value) + ", within " + std::to_string(low) + " to " +
                                              std::to_string(high));
    return true;
}

}  // namespace Orvyn::Foundation
