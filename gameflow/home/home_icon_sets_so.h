#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// The sprites of one currency (or of the advert button, "Ad") on the home screen: the
// counter's icon, its plus sign and the small icon of flights and prices.
struct HomeIconSet {
    std::string rewardId;
    std::string icon;
    std::string plusIcon;
    std::string smallIcon;
};
MZ_JSON_RECORD(HomeIconSet, rewardId, icon, plusIcon, smallIcon)

// Content: assets/data/home/HomeIconSets.json. Sprite ids below assets/sprites; an id without
// a picture draws as a placeholder tile.
class HomeIconSetsSO : public Engine::DataAsset {
public:
    static constexpr const char* kDefaultAddress = "home/HomeIconSets";

    std::vector<HomeIconSet> iconSets;

    // The set of the reward id, or nullptr (logged).
    const HomeIconSet* Find(const std::string& rewardId) const;

    MZ_JSON_RECORD_INTRUSIVE(HomeIconSetsSO, iconSets)
};

}  // namespace Orvyn::CoreGame
