// "Analytics/CoreGameAnalyticsData.json" as a crash or a hand edit may leave it: any bytes as
// the file. The load never fails (a record that does not read gives a fresh one), and the
// record it gives, written and read again, is the same record.
#include <optional>
#include <string>

#include "analytics/data/core_game_analytics_data_manager.h"
#include "fuzz/fuzz_support.h"
#include "persistence/storage/game_data_storage.h"

using FuzzSupport::Require;
using Orvyn::Analytics::CoreGameAnalyticsDataManager;
using Orvyn::Persistence::GameDataStorage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    GameDataStorage::SetCanDataSave(true);
    FuzzSupport::WriteFile(GameDataStorage::GetFilePath(CoreGameAnalyticsDataManager::DataFolderName,
                                                        CoreGameAnalyticsDataManager::DataId),
                           FuzzSupport::Text(data, size));

    auto record = CoreGameAnalyticsDataManager::LoadData(25);
    const std::string written = CoreGameAnalyticsDataManager::SerializeData(record);
    std::optional<Orvyn::Analytics::CoreGameAnalyticsData> again =
        CoreGameAnalyticsDataManager::DeserializeData(written);
    Require(again.has_value());
    again->EnsureData();
    Require(CoreGameAnalyticsDataManager::SerializeData(*again) == written);

    // Saved and loaded as the next start does.
    Require(CoreGameAnalyticsDataManager::SaveData(record));
    Require(CoreGameAnalyticsDataManager::SerializeData(CoreGameAnalyticsDataManager::LoadData(25)) == written);
    return 0;
}
