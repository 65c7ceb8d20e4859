#include "persistence/storage/feature_record_store.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"

namespace Orvyn::Persistence {

FeatureRecordStore::FeatureRecordStore(std::string dataId, std::string legacyPrefsKey, std::string logName,
                                       bool savesNone)
    : dataId_(std::move(dataId)),
      legacyPrefsKey_(std::move(legacyPrefsKey)),
      logName_(std::move(logName)),
      savesNone_(savesNone) {
    id = KestrunFramework::ComponentId(dataId_);
}

std::string FeatureRecordStore::GetSaveData() { return HasRecord() ? RecordText() : std::string("null"); }

bool FeatureRecordStore::HoldsRecord() {
    EnsureLoaded();
    return HasRecord();
}

bool FeatureRecordStore::SaveData() {
    if (!HasRecord() && !savesNone_) return false;
    return GameDataStorage::SaveData(this);
}

bool FeatureRecordStore::SetSaveData(const std::string& data) {
    loaded_ = true;
    ClearRecord();
    // The loader logs the unreadable file and sets it aside: its line is the one line.
    const ReadOutcome outcome = Read(data, false);
    if (outcome == ReadOutcome::Unreadable) return false;
    if (outcome == ReadOutcome::NoRecord) ImportLegacyRecord();
    return true;
}

void FeatureRecordStore::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    const std::optional<std::string> text = GameDataStorage::LoadData(dataId_);
    ReadOutcome outcome = ReadOutcome::NoRecord;
    if (text && Engine::JsonDetail::IsBlank(*text)) {
        // No record is ever saved as an empty file: a file emptied by damage must not read as a
        // feature never started (claimed rewards would be claimable again).
        Engine::Log::Error("Failed to deserialize " + logName_ + " data: the file " + dataId_ +
                           GameDataStorage::FileExtension + " is empty");
        outcome = ReadOutcome::Unreadable;
    } else if (text) {
        outcome = Read(*text, true);
    }
    // Kept as evidence: the fresh record the next save writes must not replace it.
    if (outcome == ReadOutcome::Unreadable) GameDataStorage::SetAsideDamagedFile(dataId_);
    if (outcome != ReadOutcome::Read) ImportLegacyRecord();
}

FeatureRecordStore::ReadOutcome FeatureRecordStore::Read(const std::string& text, bool logUnreadable) {
    ClearRecord();
    if (Engine::JsonDetail::IsBlank(text)) return ReadOutcome::NoRecord;
    std::string failure;
    // TryParse refuses a text nested deep enough to exhaust the stack before parsing it.
    const std::optional<Engine::JsonDetail::Json> json = Engine::JsonDetail::TryParse(text, false, failure);
    // The null an ended record leaves is no record.
    if (json && json->is_null()) return ReadOutcome::NoRecord;
    if (json && !json->is_object()) failure = "the record is no JSON object";
    if (!json || !json->is_object()) {
        if (logUnreadable) Engine::Log::Error("Failed to deserialize " + logName_ + " data: " + failure);
        return ReadOutcome::Unreadable;
    }
    try {
        // One value that does not read costs only itself.
        for (const Engine::FieldReadFailure& bad : ReadRecord(*json))
            ReportRepaired(bad.field, "does not read (" + bad.reason + "); it starts from its default");
        RepairRecord();
    } catch (const std::exception& unexpected) {
        ClearRecord();
        if (logUnreadable) Engine::Log::Error("Failed to deserialize " + logName_ + " data: " + unexpected.what());
        return ReadOutcome::Unreadable;
    }
    return ReadOutcome::Read;
}

void FeatureRecordStore::ReportRepaired(const std::string& field, const std::string& repair) const {
    if (!readingLegacy_) return ReportRepairedValue(dataId_, field, repair);
    Engine::Log::Warning("[" + dataId_ + "] The preference " + legacyPrefsKey_ + " holds '" + field + "' that " +
                         repair);
}

void FeatureRecordStore::Clamp(const std::string& field, std::int32_t& value, std::int32_t low,
                               std::int32_t high) const {
    if (high < low) high = low;
    if (value >= low && value <= high) return;
    const std::int32_t was = value;
    value = std::clamp(value, low, high);
    ReportRepaired(field, "is " + std::to_string(was) + "; it is set to " + std::to_string(value) + ", within " +
                              std::to_string(low) + " to " + std::to_string(high));
}

void FeatureRecordStore::ImportLegacyRecord() {
    if (legacyPrefsKey_.empty() || !Engine::PlayerPrefs::HasKey(legacyPrefsKey_)) return;
    readingLegacy_ = true;
    const ReadOutcome outcome = Read(Engine::PlayerPrefs::GetString(legacyPrefsKey_), true);
    readingLegacy_ = false;
    if (outcome != ReadOutcome::Read) return;
    // The key goes only once its record is on the disk; while saving is off (first-time
    // tutorial) or when the write fails it is read again at the next start.
    if (!SaveData() || !GameDataStorage::Flush()) return;
    Engine::PlayerPrefs::DeleteKey(legacyPrefsKey_);
    Engine::PlayerPrefs::Save();
}

}  // namespace Orvyn::Persistence
