// The daily features' saved records and texts as a crash, a hand edit, another device, the SDK
// or a downloaded bundle may leave them: the first byte picks the record, the rest is its text,
// read as its owner reads it (the daily task, daily reward, bonus bank, rave reviews and offer
// files, the star pass and collection files with their cloud and older copies, the advert
// pass preference and runtime text, an offer's bundle asset with its trigger, an offer's
// rewards text). A record that reads, written and read again, is the same record; an offer's
// rewards text never empties a pack.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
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
#include "foundation/serialization/json_serialization_service.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;

namespace {

// A value the colon form can carry as it is: no separator, blank or byte it would change.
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

// The remote rewards text over an offer of one paid and two free packs: a part that yields
// nothing keeps the pack's rewards, so no pack is ever left empty.
void ReadOfferRewards(const std::string& text) {
    static const std::string kOffer = R"({"offerId": "FuzzOffer", "isEnable": true,
        "trigger": {"$type": "LevelTriggerSO", "triggerLevel": 3},
        "purchasePacks": [{"packId": "P0", "rewards": [{"rewardId": "Gem", "quantity": 60}]}],
        "freePacks": [{"packId": "F0", "rewards": [{"rewardId": "Coin", "quantity": 100}]},
                      {"packId": "F1", "rewards": [{"rewardId": "Energy", "quantity": 10}]}]})";
    Feature::IAPOffer::RegisterIAPOfferDataAssets();
    const auto offer = FuzzSupport::BuildAsset<Feature::IAPOffer::IAPOfferDataSO>(kOffer);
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

    switch (data[0] % 15) {
        case 0: FuzzSupport::ReadSaved<Feature::DailyTask::DailyTaskDataManager>(text); break;
        case 1: FuzzSupport::ReadSaved<Feature::DailyReward::DailyRewardDataManager>(text); break;
        case 2: FuzzSupport::ReadSaved<Feature::BonusBank::BonusBankDataManager>(text); break;
        case 3: FuzzSupport::ReadSaved<Feature::RaveReviews::RaveReviewsDataManager>(text); break;
        case 4: FuzzSupport::ReadSaved<Feature::IAPOffer::IAPOfferDataManager>(text); break;
        case 5: FuzzSupport::ReadSaved<Feature::StarPass::StarPassDataHandler>(text); break;
        case 6: FuzzSupport::ReadCloud<Feature::StarPass::StarPassDataHandler>(text); break;
        case 7: FuzzSupport::ReadSaved<Collections::CollectionManager>(text); break;
        case 8: FuzzSupport::ReadCloud<Collections::CollectionManager>(text); break;
        case 9:
            // The full JSON form, as the pass keeps it: the engine's utility leaves the dates out.
            FuzzSupport::ReadPreference<Feature::AdPass::AdPassPlayerData>(
                Feature::AdPass::AdPassManager::kPrefsKey, text, Foundation::JsonSerializationService::Service());
            break;
        case 10: ReadAdPassRuntimeText(text); break;
        case 11: {
            // An offer's bundle file, its trigger included.
            Feature::IAPOffer::RegisterIAPOfferDataAssets();
            if (const auto offer = FuzzSupport::ReadAsset<Feature::IAPOffer::IAPOfferDataSO>(text))
                (void)offer->TriggerValue();
            break;
        }
        case 12: ReadOfferRewards(text); break;
        case 13: FuzzSupport::ReadLegacy<Feature::StarPass::StarPassDataHandler>(text); break;
        case 14: FuzzSupport::ReadLegacy<Collections::CollectionManager>(text); break;
    }
    return 0;
}
