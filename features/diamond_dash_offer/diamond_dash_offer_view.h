#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "features/diamond_dash_offer/diamond_dash_offer_pack_data.h"
#include "foundation/values/reward_records.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

// The diamond dash's popup: two gem packs side by side, each with its gems and its store
// button, the second with its benefit percentage. A purchase the store confirmed grants the
// pack's reward at once (the handler's callback), flies gems from that pack to the gem counter
// and closes; a failed or cancelled one leaves the popup open. Leaving (the close button or the
// back key) asks first; giving up closes it.
class DiamondDashOfferView : public UI::BaseView {
public:
    using PurchaseAction = std::function<void(const Foundation::RewardData&)>;
    using UI::BaseView::ShowView;

    static constexpr float kFlightWaitSeconds = 0.5f;
    static constexpr int kFlightIcons = 5;

    Engine::Ref<Engine::Text> _packOneGemText;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _packOnePurchaseButton;
    Engine::Ref<Engine::Text> _packTwoBenefitPercentageText;
    Engine::Ref<Engine::Text> _packTwoGemText;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _packTwoPurchaseButton;
    Engine::Ref<UI::ReConfirmationPopup> _leaveConfirmationPopup;

    void ShowView(const DiamondDashOfferPackData& packOne, const DiamondDashOfferPackData& packTwo,
                  std::int32_t packTwoBenefitPercentage, PurchaseAction onPurchase);

    void OnCloseButtonClick() override;
    void OnBack() override { OnCloseButtonClick(); }

    bool IsPurchaseRunning() const { return _isPurchaseRunning; }

private:
    void OnPackPurchased(const Foundation::RewardData& reward, Engine::Text* from);
    Engine::Routine PurchaseRoutine(Engine::Ref<Engine::Text> from);

    PurchaseAction _onPurchase;
    bool _isPurchaseRunning = false;
};

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
