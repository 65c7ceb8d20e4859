#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/dog_rescue/i_dog_rescue_event_views.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/bars/fill_bar.h"
#include "ui/reward_fx/reward_target_location.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::MetaGame::DogRescue {

// The event's bar at the front of the order strip above the merge board: the first goal whose
// rewards are not granted, with those rewards, its "actual/goal" count, the time left and the
// dog. While a reached goal's rewards wait to be claimed the goal shows full and a Go button
// lights; a tap on the bar or on Go claims them (then opens the play popup), or opens the play
// popup when nothing is owed. The token flights of collected token items land on its token.
class DogRescueEventProgressView : public KestrunFramework::CustomBehaviour, public IDogRescueEventProgressView {
public:
    // How long the bar counts to a new value.
    static constexpr float kFillSeconds = 1.0f;

    // Editor-set.
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<UI::FillBar> fillBar;
    Engine::Ref<Engine::Text> remainingTimeText;
    Engine::Ref<Engine::GameObject> goButton;
    Engine::Ref<Engine::GameObject> glow;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardViews;
    Engine::Ref<Engine::GameObject> dogAnimation;
    // Where the token flights land; its id is the token items' category id.
    Engine::Ref<UI::RewardTargetLocation> tokenTarget;

    // Hidden unless the record is started and not ended; otherwise filled and shown.
    void Start() override;
    void OnDestroy() override;

    // The shown goal's rewards and its count at once: full with the Go button while rewards
    // are owed.
    void SetView() override;
    void ShowView() override;
    void HideView() override;
    bool IsShown() const { return gameObject()->activeSelf(); }
    bool IsActive() const override { return IsShown(); }
    // Counts the bar to the progress of the goal over a second; while rewards are owed both
    // give way to the first owed goal, shown full.
    void UpdateView(std::int32_t progress, std::int32_t goalCount) override;
    void ActiveGoButton(bool on) override;
    bool IsGoButtonShown() const { return goButton && goButton->activeSelf(); }
    void SetTimerText(const std::string& text);
    void SetRewardsUI(const std::vector<Foundation::RewardData>& rewards);

    void OnProgressBarClick();
    void OnGoButtonClick() { OnProgressBarClick(); }

private:
    // The strip lays its front widgets out before its cards.
    void RelayStrip();
};

}  // namespace Orvyn::MetaGame::DogRescue
