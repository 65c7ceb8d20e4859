#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/values/reward_records.h"
#include "purchases/buttons/base_purchase_button.h"

namespace Orvyn::CommonPurchaseSystem {

// Paid with an in-game currency: shows the price with the currency's picture, and a tap asks
// for the price. The answer comes before the amount leaves the purse: yes runs the success
// action, no the fail action (the reward store has then opened its shortage offer and left the
// balance as it was). Then the click sound and the button's shake.
class CurrencyBasedPurchaseButton : public BasePurchaseButton {
public:
    using Answer = std::function<void(bool paid)>;
    // Takes the cost and answers whether it was paid.
    using Payment = std::function<void(const Foundation::RewardData& cost, Answer paid)>;
    using Check = std::function<bool()>;

    static constexpr float kShakeSeconds = 0.35f;
    static constexpr float kShakeStrength = 0.3f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;
    static constexpr float kSettleSeconds = 0.2f;

    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Image> _currencyImage;

    CommonPurchaseSystem::PurchaseType PurchaseType() const override {
        return CommonPurchaseSystem::PurchaseType::Currency;
    }

    // The check, when given, runs on the tap before anything is paid: what the button sells may
    // have gone since its price was shown (a deal's last unit, a sale that ended), and the price
    // is taken before the seller could say so. A failed check pays nothing and runs onWithdrawn.
    void SetData(const Foundation::RewardData& cost, Action successAction, Action failAction, Check stillOnOffer = {},
                 Action onWithdrawn = {});
    // The seller's road for the price (the economy's currency purchases, which tell who listens
    // what was bought); kept across SetData. Without one the reward store takes it directly.
    void PayThrough(Payment pay) { _pay = std::move(pay); }
    void OnButtonClick() override;

    const Foundation::RewardData& CostData() const { return _costData; }

private:
    void Pay(Answer answer);
    void PlayClickAnimation();

    Foundation::RewardData _costData;
    Check _stillOnOffer;
    Action _onWithdrawn;
    Payment _pay;
};

}  // namespace Orvyn::CommonPurchaseSystem
