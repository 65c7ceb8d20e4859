#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_mystery_reward_data.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// The card a mystery tile draws: its picture, the reward's icon and the amount before the
// multiplier; once shown, the multiplier's badge (when above 1) jumps onto the amount, which
// then reads the full quantity. Its own button closes it; the board then grants and animates
// the reward. The back key does nothing.
class DiceRollMysteryCardView : public UI::BaseView {
public:
    Engine::Ref<Engine::Image> cardImage;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardCountText;
    Engine::Ref<Engine::Text> multiplierText;
    Engine::Ref<Engine::LocalisedText> infoText;
    Engine::Ref<Engine::GameObject> multiplierBaseImage;
    float jumpHeight = 100;

    // The card with the current multiplier of the run.
    void Show(const DiceRollMysteryRewardData& data);
    // The card as it shows with this multiplier value.
    void ShowCard(const DiceRollMysteryRewardData& data, std::int32_t multiplier);
    void AfterShowFxComplete() override;
    void OnBack() override {}

    std::int32_t RewardCount() const { return rewardCount; }
    bool BadgeJumpDone() const { return badgeDone_; }

private:
    Engine::Routine BadgeJump();

    std::int32_t rewardCount = 0;
    std::int32_t multiplier_ = 1;
    bool badgeDone_ = true;
};

}  // namespace Orvyn::Feature::DiceRollEvent
