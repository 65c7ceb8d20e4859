#pragma once

#include <optional>
#include <string>

#include "foundation/component/custom_behaviour.h"
#include "meta/areas/area_data.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"

namespace Orvyn::MetaGame {

// The area record's save contract: the data manager "GameAreaDataManager" (the file
// "GameData/GameAreaDataManager.json"; the same text is the cloud copy). The area manager
// derives from it and changes the record in place through Data(), then calls SaveData().
//
// What a text gives:
// - the empty text: the default data (the editor's defaultData, of which only the completed
//   areas count, with "A1" current and nothing done);
// - a JSON object: the record, read leniently (a value of the wrong kind costs only itself);
//   an object of the older map shapes ("areaDataDict", "_allAreaProgressDict") is imported;
// - JSON null: no record, so the default record for "A1";
// - text that is not JSON, or JSON of another kind: unreadable. A saved file then starts from
//   the default data and the loader sets the file aside with its one error line; a cloud text
//   leaves the record as it was.
class AreaDataManager : public KestrunFramework::CustomBehaviour,
                        public Persistence::ICloudSyncDataManager,
                        public Persistence::ILegacyDataMigration {
public:
    // The id the main data manager and the cloud know the record by (an editor value; set
    // here as the default).
    static constexpr const char* kDataId = "GameAreaDataManager";

    // JSON of an AreaData, set in the editor: the completed areas a new player starts with.
    std::string defaultData;

    AreaDataManager() { id = KestrunFramework::ComponentId(kDataId); }

    // The record, made sure of: the default record for "A1" when none is held yet, repaired.
    AreaData& Data();
    // Whether a record was loaded or made.
    bool HasData() const { return data_.has_value(); }

    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    std::string GetCloudSyncData() override { return GetSaveData(); }
    bool SetCloudSyncData(const std::string& cloudSyncData) override;
    void SetLegacySyncData(const std::string& legacySyncData) override;
    // The area record has no part that stays on the device.
    void SetLegacyNotSyncData(const std::string&) override {}

    // The record of a save or cloud text: false when the text is unreadable; `record` is then
    // untouched, and empty for JSON null. The empty text is unreadable here.
    static bool ReadRecordText(const std::string& text, std::optional<AreaData>& record);

private:
    void ApplyDefaultData();

    std::optional<AreaData> data_;
};

}  // namespace Orvyn::MetaGame
