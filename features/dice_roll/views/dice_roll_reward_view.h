#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// The notes a mini-game won: the amount before the multiplier first; once shown, the run's
// multiplier badge (above 1) jumps onto it and the count runs up to the paid amount before the
// collect button wakes. The mini-game that opens it hides itself when it is collected. The
// back key does nothing.
class DiceRollRewardView : public UI::BaseView {
public:
    static constexpr float kCountSeconds = 0.5f;

    Engine::Ref<Engine::Text> rewardCountText;
    Engine::Ref<Engine::GameObject> multiplierBadge;
    Engine::Ref<Engine::Image> multiplierImage;
    Engine::Ref<Engine::Text> multiplierText;
    Engine::Ref<Engine::Button> collectButton;
    float jumpHeight = 65;

    // With the run's current multiplier.
    void Show(std::int32_t notesWon);
    void ShowWith(std::int32_t notesWon, std::int32_t multiplier);
    void AfterShowFxComplete() override;
    void OnBack() override {}
    void OnCollectButtonClick();

    bool CanCollect() const { return collectButton && collectButton->interactable(); }
    std::int32_t ShownCount() const { return shown_; }

private:
    Engine::Routine BadgeJump();
    Engine::Routine EnableCollectAfter(double seconds);
    void SetCount(std::int32_t value);

    std::int32_t won_ = 0;
    std::int32_t multiplier_ = 1;
    std::int32_t shown_ = 0;
};

}  // namespace Orvyn::Feature::DiceRollEvent
