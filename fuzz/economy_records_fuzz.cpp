// The economy's saved records as a crash, a hand edit or another device may leave them: the
// first byte picks the record, the rest is its saved text, read as its owner reads it (the
// daily deals, flash sale and package preferences, the storage bar's record, the energy
// multiplier's file and its older preferences key). A record that reads, written and read
// again, is the same record.
#include <optional>
#include <string>
#include <vector>

#include "economy/deals/daily_deals_data_handler.h"
#include "economy/deals/deal_records.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_records.h"
#include "economy/packages/package_purchase_data.h"
#include "economy/packages/package_purchase_handler.h"
#include "economy/storage/storage_player_data.h"
#include "engine/json/json_engine_profile.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "fuzz/fuzz_support.h"
#include "persistence/storage/game_data_storage.h"

using FuzzSupport::Require;
using namespace Orvyn::CoreGame;
using Orvyn::Persistence::GameDataStorage;

namespace {

// A preference read through the variable its owner keeps, written back and read again.
template <class Record, class... Service>
void ReadPreference(std::string_view key, const std::string& text, Service&... service) {
    Engine::PlayerPrefs::SetString(key, text);
    Orvyn::Foundation::PersistantVariable<Record> variable{std::string(key), Record{}, service...};
    const Record value = variable.Value();
    variable.SetValue(value);
    const std::string written = Engine::PlayerPrefs::GetString(key);
    variable.SetValue(variable.Value());
    Require(Engine::PlayerPrefs::GetString(key) == written);
}

template <class Record, class Json>
void ReadRecord(const std::string& text) {
    const std::optional<Record> record = Json::template FromJson<Record>(text);
    if (!record) return;
    const std::string written = Json::ToJson(*record);
    const std::optional<Record> again = Json::template FromJson<Record>(written);
    Require(again.has_value() && Json::ToJson(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 6) {
        case 0:
            ReadPreference<std::vector<DailyDeals::DealPlayerData>>(DailyDeals::DailyDealsDataHandler::PrefsKey, text);
            break;
        case 1:
            ReadPreference<DailyDeals::FlashSalePlayerData>(DailyDeals::FlashSaleHandler::PrefsKey, text,
                                                            Orvyn::Foundation::JsonSerializationService::Service());
            break;
        case 2: ReadRecord<std::vector<Economy::PackagePurchasePlayerData>, Engine::FullJson>(text); break;
        case 3: ReadRecord<StorageSystem::StoragePlayerData, Engine::FullJson>(text); break;
        case 4:
        case 5: {
            // The multiplier's file (4) or, for an older save, its preferences key (5).
            using Economy::SourceEnergyMultiplierDataManager;
            if (data[0] % 6 == 4)
                FuzzSupport::WriteFile(GameDataStorage::GetFilePath(SourceEnergyMultiplierDataManager::DataId), text);
            else
                Engine::PlayerPrefs::SetString(SourceEnergyMultiplierDataManager::LegacyPrefsKey, text);
            SourceEnergyMultiplierDataManager::ResetState();
            const auto record = SourceEnergyMultiplierDataManager::GetData();
            if (!record) break;
            const std::string written = Engine::EngineJson::ToJson(*record);
            Require(SourceEnergyMultiplierDataManager::SetData(*record));
            SourceEnergyMultiplierDataManager::ResetState();
            const auto again = SourceEnergyMultiplierDataManager::GetData();
            Require(again.has_value() && Engine::EngineJson::ToJson(*again) == written);
            break;
        }
    }
    return 0;
}
