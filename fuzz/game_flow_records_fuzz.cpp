// The game flow's saved records as a crash, a hand edit or another device may leave them: the
// first byte picks the record, the rest is its text, read as its owner reads it (the version
// record with the lifetime counters, the long order, the tutorials and the discoveries, each
// from its file, from the cloud and from an older install; the welcome-back record and the advert revenue record,
// each from its file and from its older preferences key). A record that reads, written and read
// again, is the same record.
#include <string>

#include "analytics/events/ad_revenue_analytics_data_manager.h"
#include "board/guidance/discovery_handler.h"
#include "content/orders/long_order/long_order_manager.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"
#include "gameflow/shell/version_level_reward_handler.h"
#include "gameflow/shell/welcome_back_reward_data_manager.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "persistence/storage/game_data_storage.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Persistence::GameDataStorage;

namespace {

// The text in the record's file, or in its older preferences key; the record read at the first
// use, saved, and read again by a new process, is the same.
template <class Manager, class Write>
void ReadStatic(const std::string& text, bool legacy, const char* legacyKey, Write write) {
    if (legacy)
        Engine::PlayerPrefs::SetString(legacyKey, text);
    else
        FuzzSupport::WriteFile(GameDataStorage::GetFilePath(Manager::DataId), text);
    Manager::ResetState();
    const std::string written = write(Manager::GetData());
    Require(Manager::SetData(Manager::GetData()));
    Manager::ResetState();
    Require(write(Manager::GetData()) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));
    const auto json = [](const auto& record) { return Engine::FullJson::ToJson(record); };

    switch (data[0] % 16) {
        case 0: FuzzSupport::ReadSaved<CoreGame::VersionLevelRewardHandler>(text); break;
        case 1: FuzzSupport::ReadCloud<CoreGame::VersionLevelRewardHandler>(text); break;
        case 2: FuzzSupport::ReadSaved<CoreGame::LongOrderManager>(text); break;
        case 3: FuzzSupport::ReadCloud<CoreGame::LongOrderManager>(text); break;
        case 4: FuzzSupport::ReadSaved<CoreGame::TutorialManager>(text); break;
        case 5: FuzzSupport::ReadCloud<CoreGame::TutorialManager>(text); break;
        case 6: FuzzSupport::ReadSaved<CoreGame::DiscoveryHandler>(text); break;
        case 7: FuzzSupport::ReadCloud<CoreGame::DiscoveryHandler>(text); break;
        case 8:
        case 9:
            ReadStatic<CoreGame::WelcomeBackRewardDataManager>(text, data[0] % 16 == 9,
                                                               CoreGame::WelcomeBackRewardDataManager::LegacyKey, json);
            break;
        case 10:
        case 11:
            ReadStatic<Analytics::AdRevenueAnalyticsDataManager>(
                text, data[0] % 16 == 11, Analytics::AdRevenueAnalyticsDataManager::LegacyPrefsKey, json);
            break;
        case 12: FuzzSupport::ReadLegacy<CoreGame::VersionLevelRewardHandler>(text); break;
        case 13: FuzzSupport::ReadLegacy<CoreGame::LongOrderManager>(text); break;
        case 14: FuzzSupport::ReadLegacy<CoreGame::TutorialManager>(text); break;
        case 15: FuzzSupport::ReadLegacy<CoreGame::DiscoveryHandler>(text); break;
    }
    return 0;
}
