#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "features/tile_breaker/hammer_pack_offer_data_so.h"
#include "features/tile_breaker/views/hammer_pack_view.h"
#include "foundation/time/remaining_timer_clock.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TileBreaker {

class HammerPackOffer;

// The hammer offer's popup over the event screen: the small, medium and large packs, each with
// its rewards and its store button, and the button that buys all three. A purchase the store
// granted goes to HammerPackOffer (the grants and the counts); the bought rewards then fly from
// their slots, hammers rising off theirs, other currencies to their counters. The countdown runs
// to the event's end. While it shows, the top bar stands over it with the energy, coins and gems
// the packs pay, their plus buttons off, so a purchase is seen to arrive.
class HammerPackOfferView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    static constexpr float kFlightWaitSeconds = 0.5f;
    static constexpr int kFlightIcons = 5;
    // The copy of a bought hammer's slot that rises off it.
    static constexpr const char* kRiseName = "HammerRise";

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<HammerPackView> _smallHammerPackView;
    Engine::Ref<HammerPackView> _mediumHammerPackView;
    Engine::Ref<HammerPackView> _largeHammerPackView;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _basePurchaseButton;
    Engine::Ref<HammerPackOfferDataSO> _hammerPackOfferDataSO;

    void ShowView() override;
    void HideView() override;
    void OnCloseButtonClick() override { HideView(); }

    void OnPurchaseSmallHammerPack(bool trackPurchase = true);
    void OnPurchaseMediumHammerPack(bool trackPurchase = true);
    void OnPurchaseLargeHammerPack(bool trackPurchase = true);
    void OnAllPackPurchse();

private:
    HammerPackOffer* Offer() const;
    // The rewards of the pack shown in the view fly from its slots.
    void PlayRewards(Engine::Ref<HammerPackView> pack);
    Engine::Routine RewardRoutine(Engine::Ref<HammerPackView> pack, std::vector<Foundation::RewardData> rewards);

    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::TileBreaker
