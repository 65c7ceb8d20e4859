#pragma once

#include <functional>

#include "contracts/ads/i_bubble_adverts.h"
#include "contracts/ads/i_generator_adverts.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The board's two rewarded adverts, each with its placement, through the game advert manager
// of the scene (without one no advert is available and a request fails at once). An advert
// closed early runs neither action; the callers hear its hiding instead.

// The generators' cool-down advert (RECHARGE_SOURCE); the watched advert is counted on the
// quota of the location the generator names.
class GeneratorAdverts : public KestrunFramework::CustomBehaviour, public IGeneratorAdverts {
public:
    void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) override;
    [[nodiscard]] Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) override;
    void OnAdWatched(AdLocation location) override;
};

// The bubbles' advert (UNLOCK_BUBBLE).
class BubbleAdverts : public KestrunFramework::CustomBehaviour, public IBubbleAdverts {
public:
    bool IsRewardedAdAvailable() const override;
    void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) override;
    [[nodiscard]] Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) override;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
