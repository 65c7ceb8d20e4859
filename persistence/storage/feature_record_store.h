#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_game_data_manager.h"

namespace Orvyn::Persistence {

// What every feature's saved record shares, whatever the record holds: one file of the game
// data storage under a fixed data id, read once (by MainDataManager at the start, or at the
// first use where no MainDataManager runs), a legacy preference imported once, written through
// the one save writer. FeatureRecord<T> adds the record itself.
//
// Reading keeps as much as it can:
// - no file or the JSON null is no record (a feature not started, or ended);
// - a field that does not read, wherever it sits in the record (a field of a listed record
//   too), starts from its default and the others keep what they read; a value out of its range
//   is held within it by the feature's Repair. Each such field logs one line naming the file and
//   the field, and the file as it was is copied aside once ("<id>.json.<stamp>.corrupt",
//   ReportRepairedValue);
// - a text that does not read at all, and an empty file (no record is ever saved as one), is
//   set aside ("<id>.json.<stamp>.corrupt") with one error line, so the next save does not
//   write over it: MainDataManager's at the start, or at the first use "Failed to deserialize
//   <name> data: ..." (also for a legacy value);
// - with no record, the legacy preference is read the same way (a repair in it is a warning
//   naming the preference; there is no file to copy); its key is deleted only once the
//   imported record is on the disk (while saving is off, or when the write fails, the next
//   start imports it again).
class FeatureRecordStore : public KestrunFramework::CustomBehaviour, public IGameDataManager {
public:
    // The file name stays the data id whatever identifier the scene gives the component.
    std::string GetId() override { return dataId_; }
    // The record as its file text; the JSON null when there is none.
    std::string GetSaveData() override;
    // The loader's text (empty: no file). False, with no record and nothing saved, when the text
    // does not read: the loader sets the file aside.
    bool SetSaveData(const std::string& data) override;
    // Writes the record; false with no record to write (unless none is saved as the JSON null),
    // while saving is off, or when the write failed.
    bool SaveData() override;
    bool HoldsRecord() override;

    const std::string& LegacyPrefsKey() const { return legacyPrefsKey_; }

protected:
    // `logName` names the record in the read error. `savesNone`: no record is itself saved
    // (as the JSON null), for a record that ends.
    FeatureRecordStore(std::string dataId, std::string legacyPrefsKey, std::string logName, bool savesNone = false);

    // Reads the record from its file (or the legacy preference) at the first use.
    void EnsureLoaded();

    virtual bool HasRecord() const = 0;
    virtual std::string RecordText() const = 0;
    virtual void ClearRecord() = 0;
    // Makes a default record and reads the object's fields over it; the fields that did not read.
    virtual std::vector<Engine::FieldReadFailure> ReadRecord(const Engine::JsonDetail::Json& object) = 0;
    // Holds the values of the record just read within their ranges, each repair told through
    // ReportRepaired.
    virtual void RepairRecord() {}
    // One line naming the record's file (or, for an imported value, its legacy preference) and
    // the field: "is -5; it is set to 0".
    void ReportRepaired(const std::string& field, const std::string& repair) const;
    // Holds the value within low..high, told through ReportRepaired when it was outside.
    void Clamp(const std::string& field, std::int32_t& value, std::int32_t low, std::int32_t high) const;

private:
    enum class ReadOutcome { NoRecord, Read, Unreadable };
    ReadOutcome Read(const std::string& text, bool logUnreadable);
    void ImportLegacyRecord();

    std::string dataId_;
    std::string legacyPrefsKey_;
    std::string logName_;
    bool savesNone_ = false;
    bool loaded_ = false;
    // The text being read is the legacy preference's, not the file's.
    bool readingLegacy_ = false;
};

}  // namespace Orvyn::Persistence
