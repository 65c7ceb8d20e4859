// The daily features' saved records and texts as a crash, a hand edit, another device, the SDK
// or a downloaded bundle may leave them: the first byte picks the record, the rest is its text,
// read as its owner reads it (the daily task, daily reward, bonus bank, rave reviews, offer,
// star pass and collection files, the advert pass preference, the advert pass's runtime text,
// an offer's bundle asset with its trigger, an offer's rewards text). A record that reads,
// written and read again, is the same record; an offer's rewards text never empties a pack.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/ad_pass/ad_pass_data_so.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/ad_pass_player_data.h"
#include "features/ad_pass/ad_pass_sdk_runtime_config.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/collection/collection_manager.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/iap_offer/base_trigger_so.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "fuzz/fuzz_support.h"
#include "persistence/data/i_cloud_sync_data_manager.h"

using FuzzSupport::Require;
using namespace Orvyn;

namespace {

// One component of each data manager, made once (as the main scene holds one).
template <class Manager>
Manager& One() {
    static Manager* manager = [] {
        auto* made = Engine::GameObject::Create("fuzz record")->AddComponent<Manager>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    return *manager;
}

// What the manager holds after any text, written and read again, is the same record.
void RequireStable(Persistence::IGameDataManager& manager) {
    const std::string written = manager.GetSaveData();
    Require(manager.SetSaveData(written));
    Require(manager.GetSaveData() == written);
}

template <class Manager>
void ReadSaved(const std::string& text) {
    Manager& manager = One<Manager>();
    manager.SetSaveData(text);
    RequireStable(manager);
}

// A cloud text that reads becomes the held record; one that does not changes nothing.
template <class Manager>
void ReadSavedAndCloud(const std::string& text, bool cloud) {
    Manager& manager = One<Manager>();
    if (!cloud) return ReadSaved<Manager>(text);
    Require(manager.SetSaveData(""));
    const std::string before = manager.GetSaveData();
    if (!manager.SetCloudSyncData(text)) Require(manager.GetSaveData() == before);
    Require(manager.GetCloudSyncData() == manager.GetSaveData());
    RequireStable(manager);
}

void ReadAdPassRecord(const std::string& text) {
    using Feature::AdPass::AdPassManager;
    Engine::PlayerPrefs::SetString(AdPassManager::kPrefsKey, text);
    const Foundation::PersistantVariable<Feature::AdPass::AdPassPlayerData> record{
        AdPassManager::kPrefsKey, {}, Foundation::JsonSerializationService::Service()};
    record.SetValue(record.Value());
    const std::string written = Engine::PlayerPrefs::GetString(AdPassManager::kPrefsKey);
    record.SetValue(record.Value());
    Require(Engine::PlayerPrefs::GetString(AdPassManager::kPrefsKey) == written);
}

bool PlainPayloadText(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) != 0 || std::string_view("_.&$#*-").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// A runtime text that reads applies to the asset or leaves it as it was; its colon form, read
// again, is the same data.
void ReadAdPassRuntimeText(const std::string& text) {
    using Feature::AdPass::AdPassSdkRuntimeConfig;
    const auto data = AdPassSdkRuntimeConfig::TryParseConfig(text);
    if (!data) return;
    Feature::AdPass::AdPassDataSO asset;
    if (AdPassSdkRuntimeConfig::IsConfigValid(*data)) (void)AdPassSdkRuntimeConfig::TryApplyConfigData(*data, asset);
    (void)AdPassSdkRuntimeConfig::GetWeeklyRewardData(*data);
    const std::string payload = AdPassSdkRuntimeConfig::GetConfigPayload(*data);
    for (const std::string* part : {&data->iapType, &data->rewardRoadItems, &data->rewardRoadCooldowns,
                                    &data->weeklyAdsMilestones, &data->weeklyAdsRewards})
        if (part->empty() || !PlainPayloadText(*part)) return;
    const auto again = AdPassSdkRuntimeConfig::TryParseConfig(payload);
    Require(again.has_value() && AdPassSdkRuntimeConfig::GetConfigPayload(*again) == payload);
}

std::unique_ptr<Feature::IAPOffer::IAPOfferDataSO> BuildOffer(std::string_view text) {
    using Feature::IAPOffer::IAPOfferDataSO;
    Feature::IAPOffer::RegisterIAPOfferDataAssets();
    std::unique_ptr<Engine::DataAsset> built =
        Engine::detail::BuildDataAsset(text, "offers/fuzz", "fuzz bundle", &Engine::detail::FactoryOf<IAPOfferDataSO>());
    auto* offer = dynamic_cast<IAPOfferDataSO*>(built.get());
    if (!offer) return nullptr;
    built.release();
    return std::unique_ptr<IAPOfferDataSO>(offer);
}

// An offer's bundle file that reads, written and read again, is the same offer, its trigger
// included.
void ReadOfferAsset(const std::string& text) {
    const auto offer = BuildOffer(text);
    if (!offer) return;
    const std::string written = Engine::FullJsonDetail::Write(*offer).dump();
    const auto again = BuildOffer(written);
    Require(again != nullptr && Engine::FullJsonDetail::Write(*again).dump() == written);
    (void)offer->TriggerValue();
}

// The remote rewards text over an offer of one paid and two free packs: a part that yields
// nothing keeps the pack's rewards, so no pack is ever left empty.
void ReadOfferRewards(const std::string& text) {
    static const std::string kOffer = R"({"offerId": "FuzzOffer", "isEnable": true,
        "trigger": {"$type": "LevelTriggerSO", "triggerLevel": 3},
        "purchasePacks": [{"packId": "P0", "rewards": [{"rewardId": "Gem", "quantity": 60}]}],
        "freePacks": [{"packId": "F0", "rewards": [{"rewardId": "Coin", "quantity": 100}]},
                      {"packId": "F1", "rewards": [{"rewardId": "Energy", "quantity": 10}]}]})";
    const auto offer = BuildOffer(kOffer);
    Require(offer != nullptr);
    offer->SplitRewards(text);
    Require(offer->purchasePacks.size() == 1 && offer->freePacks.size() == 2);
    for (const auto* packs : {&offer->purchasePacks, &offer->freePacks})
        for (const auto& pack : *packs) Require(!pack.rewards.empty());
    std::vector<Foundation::RewardData> rewards;
    Require(Feature::IAPOffer::IAPOfferDataSO::TryGetPackRewards(text, rewards) == !rewards.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 13) {
        case 0: ReadSaved<Feature::DailyTask::DailyTaskDataManager>(text); break;
        case 1: ReadSaved<Feature::DailyReward::DailyRewardDataManager>(text); break;
        case 2: ReadSaved<Feature::BonusBank::BonusBankDataManager>(text); break;
        case 3: ReadSaved<Feature::RaveReviews::RaveReviewsDataManager>(text); break;
        case 4: ReadSaved<Feature::IAPOffer::IAPOfferDataManager>(text); break;
        case 5:
        case 6: ReadSavedAndCloud<Feature::StarPass::StarPassDataHandler>(text, data[0] % 13 == 6); break;
        case 7:
        case 8: ReadSavedAndCloud<Collections::CollectionManager>(text, data[0] % 13 == 8); break;
        case 9: ReadAdPassRecord(text); break;
        case 10: ReadAdPassRuntimeText(text); break;
        case 11: ReadOfferAsset(text); break;
        case 12: ReadOfferRewards(text); break;
    }
    return 0;
}
