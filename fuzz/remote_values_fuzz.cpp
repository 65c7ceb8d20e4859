// Each configuration's remote value, as the remote configuration may hand it over: the first
// byte picks the configuration, the rest is its value. Every configuration takes any value
// without a fault (a value that does not read logs and keeps the defaults), and takes its
// own default text again afterwards.
#include <functional>
#include <string>
#include <vector>

#include "analytics/events/ad_impression_analytics_config.h"
#include "analytics/events/analytics_service_configs.h"
#include "board/bubbles/bubble_ad_config.h"
#include "board/bubbles/bubble_probability_config.h"
#include "board/bubbles/bubble_spawn_config.h"
#include "board/bubbles/bubble_unlock_config.h"
#include "board/items/data/collectable_item_config.h"
#include "content/orders/welcome_back/welcome_back_order_remote_config.h"
#include "economy/energy/energy_config.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "economy/flash_sale/flash_sale_remote_config.h"
#include "economy/shop/shop_config.h"
#include "economy/storage/storage_iap_pack_config.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/root_library.h"
#include "fuzz/fuzz_configs.h"
#include "fuzz/fuzz_support.h"
#include "gameflow/mail/mail_box_config.h"
#include "gameflow/popups/popup_last_open_tracker_config.h"
#include "gameflow/shell/welcome_back_reward_config.h"
#include "gameflow/update/application_update_config.h"
#include "persistence/cloud/cloud_data_save_config.h"
#include "purchases/adverts/ad_controller_config.h"
#include "purchases/adverts/ad_grant_condition_config.h"
#include "purchases/adverts/banner_ad_controller_config.h"
#include "purchases/adverts/interstitial_ad_controller_config.h"

using Orvyn::Foundation::BaseConfig;

namespace {

template <class Config>
BaseConfig* Make() {
    return Engine::GameObject::Create("fuzz config")->AddComponent<Config>();
}

// Every configuration of the game, each on an object of its own in a scene with its library
// (as the main scene holds them, less the components they may look up), made once.
const std::vector<BaseConfig*>& Configs() {
    using namespace Orvyn;
    static const std::vector<BaseConfig*> configs = [] {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<KestrunFramework::RootLibrary>();
        std::vector<BaseConfig*> made = {
            Make<Analytics::AdImpressionAnalyticsConfig>(),
            Make<Analytics::AttributionRemoteConfig>(),
            Make<Analytics::AnalyticsServiceRemoteConfig>(),
            Make<CoreGame::BubbleAdConfig>(),
            Make<CoreGame::BubbleProbabilityConfig>(),
            Make<CoreGame::BubbleSpawnConfig>(),
            Make<CoreGame::BubbleUnlockConfig>(),
            Make<CoreGame::CollectableItemConfig>(),
            Make<CoreGame::OrderSystem::WelcomeBackOrderRemoteConfig>(),
            Make<CoreGame::Economy::EnergyConfig>(),
            Make<CoreGame::Economy::EnergyOfferConfig>(),
            Make<CoreGame::Economy::SourceEnergyMultiplierConfig>(),
            Make<CoreGame::DailyDeals::FlashSaleRemoteConfig>(),
            Make<CoreGame::Economy::ShopConfig>(),
            Make<CoreGame::StorageSystem::StorageIapIAPPackConfig>(),
            Make<CoreGame::MailBoxConfig>(),
            Make<CoreGame::PopupLastOpenTrackerConfig>(),
            Make<CoreGame::WelcomeBackRewardConfig>(),
            Make<CoreGame::ApplicationUpdateConfig>(),
            Make<Persistence::CloudDataSaveConfig>(),
            Make<NonPayingUserAdControllerConfig>(),
            Make<PayingUserAdControllerConfig>(),
            Make<BannerAdControllerConfig>(),
            Make<AdGrantConditionConfig>(),
            Make<InterstitialAdControllerConfig>(),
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
