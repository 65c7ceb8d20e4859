#pragma once

#include <cstdint>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MergeGame {

// The banner advert as the advert manager shows and hides it; the SDK draws it. Whether banners
// are allowed is asked of the game advert manager (CanBannerAdActive) at every call, so a
// removal of adverts bought during the run stops the next show; hiding is always passed on.
class BannerAdType : public KestrunFramework::CustomBehaviour {
public:
    // Once the mediation reported itself initialised: the banner's loaded and clicked reports
    // are listened to when banners are allowed.
    void Init();
    void ShowBannerAd();
    void HideBannerAd();

    // The SDK's banner reports, on the main thread.
    void OnBannerAdLoaded();
    void OnBannerAdClicked();

    bool IsListening() const { return subscribed_; }

    void OnDisable() override;

private:
    bool CanBannerAdActive() const;

    bool subscribed_ = false;
    std::uint64_t loadedToken_ = 0, clickedToken_ = 0;
};

}  // namespace Orvyn::MergeGame
