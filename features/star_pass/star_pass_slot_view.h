#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/star_pass/star_pass_card_data.h"
#include "features/star_pass/star_pass_free_card_view.h"
#include "features/star_pass/star_pass_premium_card_view.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::StarPass {

// One level of the window: its number (blue while not applied, green once applied), its own
// bar, the free and the premium card, and the golden line on the level being filled.
class StarPassSlotView : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr float kFillSeconds = 1.6f;

    Engine::Ref<Engine::GameObject> _blueNumberBase;
    Engine::Ref<Engine::GameObject> _greenNumberBase;
    Engine::Ref<UI::UIPerfectFillSmooth> _uiPerfectFillSmooth;
    Engine::Ref<StarPassFreeCardView> _freeCardView;
    Engine::Ref<StarPassPremiumCardView> _premiumCardView;
    Engine::Ref<Engine::GameObject> _goldenLineAnimation;
    Engine::Ref<Engine::Text> _levelTextBlue;
    Engine::Ref<Engine::Text> _levelTextGreen;

    // Writes level + 1 into both number texts.
    void SetLevel(std::int32_t level);
    void SetData(const StarPassCardData& starPassCardData);
    // The premium track was bought: the claim button where due, the lock removed.
    void PurchasePremium();
    // The slot's bar fills, then the number turns green.
    void SetFillBar(Action onFillComplete);
    void ActiveClaimButtonWithAnimation();
    void GoldenLineInAnimation();
    void GoldenLineOutAnimation();
    StarPassFreeCardView* GetFreeCardView() const { return _freeCardView.get(); }
    StarPassPremiumCardView* GetPremiumCardView() const { return _premiumCardView.get(); }
    void OnFreeClaim();
    void OnPremiumClaim();

    std::int32_t Level() const { return _level; }
    bool IsApplied() const;

private:
    void SetApplied(bool applied);

    std::int32_t _level = 0;
};

}  // namespace Orvyn::Feature::StarPass
