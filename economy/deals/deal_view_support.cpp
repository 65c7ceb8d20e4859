/*
 * Lets the deal views use the scene's adverts, popups, counters, sprites and shop without holding
 * pointers to them. Apart from the stock line, a call looks its service up from the calling
 * component with FindOne and keeps nothing afterwards, so a service may come or go between calls.
 * A null lookup ends in a mild fallback: nothing done, a log line, false, level 1 or, for an
 * advert, the failure action.
 */
#include "economy/deals/deal_view_support.h"

#include "board/generators/generator_services.h"
#include "contracts/ads/i_ad_availability.h"
#include "economy/shop/shop_view.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "purchases/adverts/i_no_ad_available_popup.h"
#include "ui/guards/buffering_screen.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::CoreGame::DailyDeals {

void ShowDealAdvert(const KestrunFramework::CustomBehaviour& from, RewardAdPlaceType place,
                    std::function<void()> onCompleted, std::function<void()> onFailed) {
    // Both actions are moved into the advert service here, so the return must stay: past it they
    // may be empty, and the fallback would report a failure for an advert already under way.
    if (auto* adverts = from.FindOne<IEconomyAdverts>()) {
        adverts->ShowRewardAd(place, std::move(onCompleted), std::move(onFailed));
        return;
    }
    if (auto* buffering = from.FindOne<UI::BufferingScreen>()) buffering->HideView();
    if (onFailed) onFailed();
}

void CountDealAdvertWatched(const KestrunFramework::CustomBehaviour& from, AdLocation location) {
    if (auto* adverts = from.FindOne<IEconomyAdverts>()) adverts->OnAdWatched(location);
}

bool IsRewardedAdLoaded(const KestrunFramework::CustomBehaviour& from) {
    const auto* adverts = from.FindOne<IEconomyAdverts>();
    return adverts && adverts->IsRewardedAdAvailable();
}

void ShowNoAdAvailablePopup(const KestrunFramework::CustomBehaviour& from) {
    if (auto* popup = from.FindOne<Plugin::Ad::INoAdAvailablePopup>())
        popup->ShowNoAdAvailable();
    else
        Engine::Log::Info("No rewarded advert is ready, and the scene has no popup to say so");
}

std::int32_t DealCoreLevel(const KestrunFramework::CustomBehaviour& from) {
    const auto* level = from.FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the player counts as level 1, so callers still get a usable level.
    return level ? level->CurrentCoreGameLevel() : 1;
}

void ShowRewardSprite(const KestrunFramework::CustomBehaviour& from, Engine::Image* image, const std::string& rewardId) {
    if (!image) return;
    if (auto* sprites = from.FindOne<UI::ISpriteHandler>()) image->SetSprite(sprites->GetItemSprite(rewardId));
}

void ShowRemainStock(Engine::Text* text, std::int32_t count) {
    if (text) text->SetText(Engine::Culture::FormatInteger(count) + " left");
}

// Asks about one location's availability; IsRewardedAdLoaded asks a different service, with no
// location.
bool IsAdAvailable(const KestrunFramework::CustomBehaviour& from, AdLocation location) {
    const auto* ads = from.FindOne<IAdAvailability>();
    return ads && ads->IsAdAvailable(location);
}

void CountAdView(const KestrunFramework::CustomBehaviour& from, const std::string& viewName) {
    if (auto* counter = from.FindOne<IGeneratorAnalytics>()) counter->OnAdViewShown(viewName);
}

void CountAdButtonClick(const KestrunFramework::CustomBehaviour& from, const std::string& viewName) {
    if (auto* counter = from.FindOne<IGeneratorAnalytics>()) counter->OnAdButtonClickCount(viewName);
}

void FlyPurchasedReward(const KestrunFramework::CustomBehaviour& from, const Foundation::RewardData& reward,
                        const Engine::Transform* start) {
    auto* shop = from.FindOne<Economy::ShopView>();
    if (!shop) return;
    // A null start makes the reward fly from the calling component's own position.
    shop->PlayRewardPurchasedAnimation(reward, start ? start->position() : from.transform()->position(), nullptr);
}

}  // namespace Orvyn::CoreGame::DailyDeals
