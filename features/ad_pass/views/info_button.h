#pragma once

#include "engine/core/ref.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::AdPass {

// The small "i" beside a reward that opens the item information popup of the reward's chain.
// Currencies and energy have no chain to show, so their button stays hidden.
class InfoButton : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kLocation = "InfoHolder";

    // Editor-set.
    Engine::Ref<Engine::Button> _infoButton;

    // canHideAllInfo has no effect.
    void SetButton(const Foundation::RewardData* reward, bool canHideAllInfo);
    void EnableButton(bool state);
    void Show();
    void Hide();

    void OnInfoButtonClick();
    void OnToolTipButtonClicked() { OnInfoButtonClick(); }
    void OnMiniGridInfoButtonClick() { OnInfoButtonClick(); }

    const Foundation::RewardData& Reward() const { return _reward; }

private:
    Foundation::RewardData _reward;
};

}  // namespace Orvyn::Feature::AdPass
