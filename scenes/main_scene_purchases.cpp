#include "content/formats/common_reward_parser.h"
#include "engine/assets/data_assets.h"
#include "gameflow/home/home_screen_prefab.h"
#include "gameflow/home/home_view.h"
#include "purchases/adverts/ad_break_popup.h"
#include "purchases/adverts/ad_manager.h"
#include "purchases/adverts/adverts_prefabs.h"
#include "purchases/adverts/banner_ad_type.h"
#include "purchases/adverts/board_adverts.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/adverts/interstitial_ad.h"
#include "purchases/adverts/no_ad_available_popup.h"
#include "purchases/adverts/rewarded_ad.h"
#include "purchases/iap/game_iap_handler.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/iap_owed_grant_data_manager.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "purchases/purchase_data/purchase_data_assets.h"
#include "purchases/remove_ads/remove_ad_iap_handler.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "purchases/remove_ads/remove_ad_purchase_button.h"
#include "purchases/remove_ads/remove_ad_success_popup.h"
#include "purchases/remove_ads/remove_ads_prefabs.h"
#include "scenes/main_scene_content.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/lazy_ref.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {
// The store product that removes the banner and the interstitials.
constexpr std::string_view kRemoveAdsProduct = "mz.removeads";
}  // namespace

void AddPurchases(MainSceneParts& parts) {
    using CommonPurchaseSystem::PurchaseDataAssets;
    PurchaseDataAssets::Register();
    auto* store = Service<Plugins_InAppPurchase::IAPManager>(parts.services, "IAPManager");
    // Every store product the game sells, one asset each.
    store->products =
        Engine::DataAssets::LoadAll<CommonPurchaseSystem::IAPPurchaseDataSO>(PurchaseDataAssets::kStoreProductsFolder);
    Service<IAP::GameIAPHandler>(parts.services, "GameIAPHandler");
    Service<IAP::IAPOwedGrantDataManager>(parts.services, "IAPOwedGrantDataManager", IAP::IAPOwedGrantDataManager::kId);
    AddAdvertQuotas(parts);

    // The adverts: the manager with its banner, interstitial and rewarded components beside
    // it, the facade the features call and the board's two advert places, the popup for a
    // missing advert and the advert break popup.
    namespace Ad = Plugin::Ad;
    auto* adManager = Service<Ad::AdManager>(parts.services, "AdManager");
    Engine::GameObject* ads = adManager->gameObject();
    adManager->bannerAd = ads->AddComponent<MergeGame::BannerAdType>();
    adManager->rewardedAd = ads->AddComponent<Ad::RewardedAd>();
    auto* interstitial = ads->AddComponent<Ad::InterstitialAd>();
    // The advert break's reward is written in the content's reward tokens.
    interstitial->_sdkRuntimeConfig.rewardParser = [](std::string_view text, char separator) {
        return CommonRewardParser::ParseRewardStringToList(text, separator, true);
    };
    ads->AddComponent<Ad::GameAdManager>()->id = KestrunFramework::ComponentId("GameAdManager");
    ads->AddComponent<Ad::GeneratorAdverts>();
    ads->AddComponent<Ad::BubbleAdverts>();
    // Made when an advert that cannot play, or a break, first looks them up (see UI::LazyView).
    UI::LazyView::Add<Ad::NoAdAvailablePopup>(parts.canvas, "NoAdAvailablePopup", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(Ad::AdvertsPrefabs::BuildNoAdAvailablePopup(c));
    });
    UI::LazyView::Add<AdBreakPopup>(parts.canvas, "AdBreakPopup", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(Ad::AdvertsPrefabs::BuildAdBreakPopup(c));
    });

    // The removal of the banner and the interstitials, with its offer and its confirmation.
    auto* removal = Service<IAP::RemoveAdIapHandler>(parts.services, "RemoveAdIapHandler");
    removal->_removeAdIapData = CommonPurchaseSystem::IAPPurchaseDataRef::OfProduct(std::string(kRemoveAdsProduct));
    // Made when the offer is due or bought (see UI::LazyRef).
    using UI::LazyView;
    removal->_removeAdPopup = UI::LazyRef<IAP::RemoveAdPopup>::InSlot(LazyView::Add<IAP::RemoveAdPopup>(
        parts.canvas, "RemoveAdPopup",
        [](Engine::Transform* c) { return LazyView::RootOf(IAP::RemoveAdsPrefabs::BuildRemoveAdPopup(c)); }));
    removal->_removeAdSuccessPopup = UI::LazyRef<IAP::RemoveAdSuccessPopup>::InSlot(
        LazyView::Add<IAP::RemoveAdSuccessPopup>(parts.canvas, "RemoveAdSuccessPopup", [](Engine::Transform* c) {
            return LazyView::RootOf(IAP::RemoveAdsPrefabs::BuildRemoveAdSuccessPopup(c));
        }));
}

void AddPurchaseHomeButtons(MainSceneParts& parts) {
    auto* view = parts.homeView;
    auto* removal = parts.services->GetComponentInChildren<IAP::RemoveAdIapHandler>(true);
    if (!view || !removal) return;
    // Under the offers of the home overlay's right side; hidden until the handler knows
    // whether the offer can be made.
    Engine::GameObject* icon =
        HomeScreenPrefab::BuildSideButton("RemoveAdsButton", view->transform(), HomeScreenPrefab::SideButtonY(4),
                                          "No Ads", IAP::RemoveAdsPrefabs::kIconSprite);
    icon->SetActive(false);
    auto* button = view->gameObject()->AddComponent<IAP::RemoveAdPurchaseButton>();
    button->_icon = icon;
    UI::PopupParts::Clickable(icon, button, &IAP::RemoveAdPurchaseButton::OnClick);
    removal->_removeAdPurchaseButton = button;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
