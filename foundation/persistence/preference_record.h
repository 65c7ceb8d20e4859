#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preference_repairs.h"
#include "engine/prefs/preferences.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::Foundation {

// The record a preference holds as the general writer's JSON, read the way the game's saved
// files are: field by field over `defaults`, a list of records entry by entry, so one value
// that does not read costs only itself. Each repair, and a text that is empty or does not read
// at all (the record then starts from `defaults`), is one line naming the preferences file
// and the key, with a copy of the file kept as it was (ReportRepairedPreference); the repaired
// record is written back over the entry. An absent key reads as `defaults`, silently.
template <Engine::JsonRecord T>
T ReadPreferenceRecord(const PersistantVariable<T>& variable) {
    const std::string& key = variable.Key();
    if (!Engine::PlayerPrefs::HasKey(key)) return variable.DefaultValue();
    const std::string text = Engine::PlayerPrefs::GetString(key);
    std::string failure = "it is empty";
    std::optional<Engine::JsonDetail::Json> parsed;
    if (!Engine::JsonDetail::IsBlank(text)) parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (parsed && !parsed->is_object()) failure = std::string("it is ") + Engine::JsonDetail::KindName(*parsed);
    if (!parsed || !parsed->is_object()) {
        Engine::ReportRepairedPreference(key, "does not read (" + failure + "); it starts from its defaults");
        variable.SetValue(variable.DefaultValue());
        return variable.DefaultValue();
    }
    T record = variable.DefaultValue();
    const auto failures = Engine::ReadEntryByEntry(*parsed, record, variable.DefaultValue());
    for (const Engine::FieldReadFailure& bad : failures)
        Engine::ReportRepairedPreference(
            key, "holds '" + bad.field + "' that does not read (" + bad.reason + "); " +
                     (bad.field.ends_with(']') ? "the entry is dropped" : "it takes its default"));
    if (!failures.empty()) variable.SetValue(record);
    return record;
}

}  // namespace Orvyn::Foundation
