#pragma once

namespace Orvyn::UI {

// What the layout helpers need of the advert manager: the height in screen pixels of the
// banner advert while one shows (screen height x 150 / 1920), else 0. The advert manager
// implements it and registers in the scene library; without one there is no banner.
struct IGameAdManager {
    virtual ~IGameAdManager() = default;
    virtual float GetBannerAdHeight() const = 0;
};

// The banner height of the current scene library's advert manager; 0 without one.
float BannerAdHeight();

}  // namespace Orvyn::UI
