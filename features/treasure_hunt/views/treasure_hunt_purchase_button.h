#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/base_purchase_button.h"

namespace Orvyn::Feature::TreasureHunt {

// The face of one purchase button of a card: locked (its lock shown) on a card behind the
// front one, and unclickable from a press until the purchase has succeeded or failed, so one
// press buys at most one card.
class TreasureHuntPurchaseButton : public KestrunFramework::CustomBehaviour {
public:
    // The unlock clip, played when the card has moved to the front.
    static constexpr float kUnlockSeconds = 0.25f;

    Engine::Ref<CommonPurchaseSystem::BasePurchaseButton> _purchaseButton;
    Engine::Ref<Engine::GameObject> _lockGO;

    void SetCanClick(bool canClick);
    bool CanClick() const { return _canClick; }
    void PlayUnlockAnimation();
    // Only when clickable: unclickable, then the purchase button's payment.
    void OnButtonClick();

private:
    Engine::Routine UnlockRoutine();

    bool _canClick = false;
    Engine::Coroutine unlock_;
};

}  // namespace Orvyn::Feature::TreasureHunt
