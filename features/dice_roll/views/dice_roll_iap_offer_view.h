#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_iap_offer.h"
#include "features/dice_roll/views/dice_roll_iap_view.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollEventManager;

// The dice packs bought in the store: three packs and the bundle of all three, over the board
// screen. A purchase the store granted goes to DiceRollIAPOffer (the grants); then the pack's
// dice and notes rise off their slots (they are on the board's counters behind already) and its
// other rewards fly to their counters. Opened after a roll without dice, closing it without a
// purchase opens the dice for gems; opened by the board's offer button it never does. The
// countdown runs to the event's end. While it shows, the top bar stands over it with the energy,
// coins and gems the packs pay, their plus buttons off.
class DiceRollIAPOfferView : public UI::BaseView {
public:
    static constexpr float kRewardWaitSeconds = 0.5f;
    static constexpr int kFlightIcons = 5;
    static constexpr const char* kRiseName = "DiceRollRewardRise";

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<DiceRollIAPView> smallOfferView;
    Engine::Ref<DiceRollIAPView> mediumOfferView;
    Engine::Ref<DiceRollIAPView> largeOfferView;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> allPurchaseButton;

    // At each initialisation of the event: the countdown's listeners and the packs' buttons.
    void Init();
    // canShowGemOfferView: closing without a purchase opens the dice for gems.
    void Show(bool canShowGemOfferView);
    using UI::BaseView::HideView;
    void HideView() override;
    void OnCloseButtonClick() override { HideView(); }
    void OnBack() override { OnCloseButtonClick(); }
    void OnDestroy() override;

    void OnSmallOfferPurchase();
    void OnMediumOfferPurchase();
    void OnLargeOfferPurchase();
    void OnAllPackPurchse();

    bool UserPurchasedAnyOffer() const { return userPurchasedAnyOffer_; }
    bool CanShowGemOfferView() const { return canShowGemOfferView_; }

private:
    void SetUpPacks();
    void Bought(DiceRollIAPOffer::Pack pack);
    DiceRollIAPView* PanelOf(DiceRollIAPOffer::Pack pack) const;
    Engine::Routine RewardRoutine(Engine::Ref<DiceRollIAPView> panel, std::vector<Foundation::RewardData> rewards);

    bool userPurchasedAnyOffer_ = false;
    bool canShowGemOfferView_ = false;
    UI::TopBarRestore topBar_;
    Engine::Ref<DiceRollEventManager> listenedTo_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
