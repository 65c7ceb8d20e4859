/*
 * Adapts the narrow advert interfaces of generators and bubbles to the scene's GameAdManager,
 * fixing the placement for each. The manager is looked up on every call and never stored, so the
 * adapters hold no state and it may appear or go between calls. Requests from both go through
 * ShowThrough, which settles what happens without a manager.
 */
#include "purchases/adverts/board_adverts.h"

#include <utility>

#include "purchases/adverts/game_ad_manager.h"

namespace Orvyn::CoreGame::Plugin::Ad {

namespace {

void ShowThrough(GameAdManager* ads, RewardAdPlaceType place, std::function<void()> onCompleted,
                 std::function<void()> onFailed) {
    // The actions are moved only in the branch with a manager, so onFailed is still intact for the
    // immediate failure. An empty onFailed is skipped, because calling an empty std::function
    // throws.
    if (ads)
        ads->ShowRewardAd(place, std::move(onCompleted), std::move(onFailed));
    else if (onFailed)
        onFailed();
}

}  // namespace

void GeneratorAdverts::ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) {
    ShowThrough(FindOne<GameAdManager>(), RewardAdPlaceType::RECHARGE_SOURCE, std::move(onCompleted),
                std::move(onFailed));
}

Engine::ScopedConnection GeneratorAdverts::ConnectRewardedAdHidden(std::function<void()> handler) {
    auto* ads = FindOne<GameAdManager>();
    // The handler is dropped without a manager and an empty connection is returned; a manager that
    // appears later does not pick it up.
    return ads ? ads->ConnectRewardedAdHidden(std::move(handler)) : Engine::ScopedConnection();
}

void GeneratorAdverts::OnAdWatched(AdLocation location) {
    if (auto* ads = FindOne<GameAdManager>()) ads->OnAdWatched(location);
}

bool BubbleAdverts::IsRewardedAdAvailable() const {
    const auto* ads = FindOne<GameAdManager>();
    return ads && ads->IsRewardedAdAvailable();
}

void BubbleAdverts::ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) {
    ShowThrough(FindOne<GameAdManager>(), RewardAdPlaceType::UNLOCK_BUBBLE, std::move(onCompleted),
                std::move(onFailed));
}

Engine::ScopedConnection BubbleAdverts::ConnectRewardedAdHidden(std::function<void()> handler) {
    auto* ads = FindOne<GameAdManager>();
    return ads ? ads->ConnectRewardedAdHidden(std::move(handler)) : Engine::ScopedConnection();
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
