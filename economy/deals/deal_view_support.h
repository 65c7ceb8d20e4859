#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "contracts/neighbours/purchase_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::DailyDeals {

// What the deal views share: the adverts, the player's core level, the reward's picture and
// the stock line.
//
// A rewarded advert of the place; without adverts in the scene it fails at once (and hides the
// buffering screen the caller showed). Exactly one of the actions runs.
void ShowDealAdvert(const KestrunFramework::CustomBehaviour& from, RewardAdPlaceType place,
                    std::function<void()> onCompleted, std::function<void()> onFailed);
// The watched advert is counted on the location's quota (nothing without adverts).
void CountDealAdvertWatched(const KestrunFramework::CustomBehaviour& from, AdLocation location);
// Whether a rewarded advert is loaded (false without adverts in the scene).
bool IsRewardedAdLoaded(const KestrunFramework::CustomBehaviour& from);
// The popup for a missing advert, which may compensate the player.
void ShowNoAdAvailablePopup(const KestrunFramework::CustomBehaviour& from);
std::int32_t DealCoreLevel(const KestrunFramework::CustomBehaviour& from);
void ShowRewardSprite(const KestrunFramework::CustomBehaviour& from, Engine::Image* image, const std::string& rewardId);
// "Count" left, as the stock line shows it.
void ShowRemainStock(Engine::Text* text, std::int32_t count);
// Whether an advert may be offered at the location (none without the advert controller).
bool IsAdAvailable(const KestrunFramework::CustomBehaviour& from, AdLocation location);
// Counts an advert view or button tap for the snapshot windows.
void CountAdView(const KestrunFramework::CustomBehaviour& from, const std::string& viewName);
void CountAdButtonClick(const KestrunFramework::CustomBehaviour& from, const std::string& viewName);
// The shop's reward fly from the position, when the shop is there.
void FlyPurchasedReward(const KestrunFramework::CustomBehaviour& from, const Foundation::RewardData& reward,
                        const Engine::Transform* start);

}  // namespace Orvyn::CoreGame::DailyDeals
