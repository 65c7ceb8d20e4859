#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/values/reward_records.h"
#include "persistence/levels/late_popup_entry.h"

namespace Engine {
class Behaviour;
}

namespace Orvyn::Feature::HotPlate {

// What the manager asks of the plates screen and the home button (HotPlateView and
// HotPlateButton, found in the library); the screen runs the animations and calls the handed
// actions when they end. Without views (headless, in tests) the manager's fallback runs the
// actions at once.
class IHotPlateViews {
public:
    using Action = std::function<void()>;
    virtual ~IHotPlateViews() = default;

    virtual void ShowButton() = 0;
    virtual void HideButton() = 0;
    // The button's free label or countdown from the saved time.
    virtual void RefreshButton() = 0;
    // The plates screen's view, which the automatic popup queue waits on; null without one.
    virtual Engine::Behaviour* PlatesViewBehaviour() = 0;
    // The plates screen as the popup queue holds it until its turn: views made when first looked
    // up say it without making it. Here: the view found now.
    virtual Persistence::LatePopupEntry PlatesPopup() {
        Persistence::LatePopupEntry popup;
        popup.view = Engine::Ref<Engine::Behaviour>(PlatesViewBehaviour());
        return popup;
    }
    // The plates screen with the start popup over it.
    virtual void ShowPlatesView() = 0;
    virtual void HidePlatesView() = 0;
    virtual void ShowGameOverView() = 0;
    virtual void ShowRewardPopup(const std::vector<Foundation::RewardData>& pot) = 0;

    virtual void OnStartHotPlate() = 0;
    virtual void OnStartRound(std::int32_t round) = 0;
    virtual void SetAllPlateInteractable(bool interactable) = 0;
    virtual void RemoveHotplate(std::int32_t plateId) = 0;
    // A Normal or Safe round: the fish under the lifted plate when given, else under another.
    virtual void SetRewardAndFish(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                  bool fishGiven, const Foundation::RewardData* liftedReward) = 0;
    // Jackpot, Final and post-revive lifts: every plate in play a reward.
    virtual void SetJackPotRound(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                 const Foundation::RewardData& liftedReward) = 0;
    virtual void OnPlateClick(std::int32_t plateId, Action done) = 0;
    virtual void RevealOtherPlates(std::int32_t liftedPlateId, Action done) = 0;
    virtual void CloseAllPlates(Action done) = 0;
    virtual void PlatesInOutAnimation(Action done) = 0;
    // Flies the reward into a new pot slot at the position (0 the front, -1 the end).
    virtual void AddNewReward(std::int32_t plateId, std::int32_t position, const Foundation::RewardData& reward,
                              Action done) = 0;
    virtual void AddExistingReward(std::int32_t plateId, std::int32_t index, const Foundation::RewardData& entry,
                                   Action done) = 0;
};

}  // namespace Orvyn::Feature::HotPlate
