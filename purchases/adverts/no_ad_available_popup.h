#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/values/reward_records.h"
#include "purchases/adverts/i_no_ad_available_popup.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// Opened where a rewarded advert was wanted and none is loaded. The first noAdRewardCount
// openings of a run compensate the player with _rewardEnergyData (granted by either button);
// later ones only say that no advert is available. The count is not saved. The back key does
// nothing here.
class NoAdAvailablePopup : public UI::BaseView, public INoAdAvailablePopup {
public:
    // Editor data.
    Foundation::RewardData _rewardEnergyData{"Energy", 10};
    std::int32_t noAdRewardCount = 2;
    // The compensation message and the plain no-advert message; one of them shows.
    Engine::Ref<Engine::GameObject> _rewardCompanSationObject;
    Engine::Ref<Engine::GameObject> _noAdAvailable;

    std::int32_t _currentRewardGrantCount = 0;
    bool canRewardGrant = false;

    // The flight of the compensation: icons of this reward id, from the popup to its counter.
    static constexpr const char* kFlightRewardId = "Energy";
    static constexpr int kFlightIcons = 5;
    static constexpr const char* kResourceItemType = "Core";
    static constexpr const char* kResourceItemId = "No Ad Available Energy";

    using UI::BaseView::ShowView;
    void ShowView() override;
    void ShowNoAdAvailable() override { ShowView(); }
    void OnOkClick();
    void OnCloseClick();
    void OnBack() override {}

private:
    void GrantAndClose();
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
