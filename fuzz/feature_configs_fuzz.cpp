// The daily features' seven remote configurations, as the remote configuration may hand their
// values over: the first byte picks the configuration, the rest is its value. Each sits over
// the data asset and the shipped default it has in the game; it takes any value without a
// fault (a value that does not read logs and keeps the asset's or the default's values), and
// takes its shipped default again afterwards.
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/io/files.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "features/bonus_bank/bonus_bank_config.h"
#include "features/bonus_bank/bonus_bank_data_so.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "features/diamond_dash_offer/diamond_dash_offer_config.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "features/rave_reviews/rave_reviews_remote_config.h"
#include "features/star_pass/star_pass_config.h"
#include "features/star_pass/star_pass_data_so.h"
#include "features/super_charge_offer/super_charge_offer_config.h"
#include "foundation/component/root_library.h"
#include "fuzz/fuzz_configs.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using Orvyn::Foundation::BaseConfig;

namespace {

template <class Config>
Config* Make(const char* defaultAddress) {
    auto* config = Engine::GameObject::Create("fuzz config")->AddComponent<Config>();
    // The shipped default, read as the scene reads it.
    if (defaultAddress) {
        const auto text = Engine::Files::ReadAllText(Engine::DataAssets::PathOf(defaultAddress));
        Require(text.has_value());
        config->defaultConfigString = *text;
    }
    return config;
}

template <class Asset>
Engine::Ref<Asset> Load() {
    Asset::RegisterType();
    const Engine::Ref<Asset> asset = Engine::DataAssets::Load<Asset>(Asset::kAddress);
    Require(static_cast<bool>(asset));
    return asset;
}

// Each configuration on an object of its own in a scene with its library, made once.
const std::vector<BaseConfig*>& Configs() {
    using namespace Orvyn;
    using namespace Orvyn::CoreGame::RemoteConfig;
    static const std::vector<BaseConfig*> configs = [] {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<KestrunFramework::RootLibrary>();
        auto* starPass = Make<StarPassConfig>(nullptr);
        starPass->starPassDataSO = Load<Feature::StarPass::StarPassDataSO>();
        auto* raveReviews = Make<RaveReviewsRemoteConfig>("rave_reviews/RaveReviewsConfig");
        raveReviews->raveReviewsDataSO = Load<Feature::RaveReviews::RaveReviewsDataSO>();
        auto* dailyReward = Make<DailyRewardConfig>("daily_reward/DailyRewardConfig");
        dailyReward->dailyRewardDataSO = Load<Feature::DailyReward::DailyRewardDataSO>();
        auto* bonusBank = Make<BonusBankConfig>("bonus_bank/BonusBankConfig");
        bonusBank->_bonusBankDataSO = Load<Feature::BonusBank::BonusBankDataSO>();
        std::vector<BaseConfig*> made = {
            starPass,
            raveReviews,
            dailyReward,
            bonusBank,
            Make<Feature::IAPOffer::IAPOfferConfig>(Feature::IAPOffer::IAPOfferConfig::kDefaultConfigAddress),
            Make<Events::IAPOffer::SuperChargeOffer::SuperChargeOfferConfig>(
                "super_charge_offer/SuperChargeOfferConfig"),
            Make<Events::IAPOffer::DiamondDashOffer::DiamondDashOfferConfig>(
                "diamond_dash_offer/DiamondDashOfferConfig"),
        };
        FuzzConfigs::ScanMainLibrary();
        return made;
    }();
    return configs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzConfigs::ReadAsRemoteValue(Configs(), data, size);
}
