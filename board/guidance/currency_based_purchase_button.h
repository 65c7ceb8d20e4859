#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// A button that buys with an in-game currency: it shows the cost, and a tap asks the reward
// store to take it. The success action runs once the cost is paid, the failure action when the
// store refused (the store then opens its shortage offer itself). The optional check runs on the
// tap before anything is paid: what the button sells may have gone since its price was shown.
class CurrencyBasedPurchaseButton : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    using Check = std::function<bool()>;
    // Takes the cost and answers whether it was paid; none: the reward store takes it directly.
    using Payment = std::function<void(const Foundation::RewardData& cost, std::function<void(bool)> paid)>;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _currencyImage;
    Engine::Ref<Engine::Text> _priceText;

    void Awake() override;
    void SetData(const Foundation::RewardData& cost, Action onSuccess, Action onFail, Check stillOnOffer = {},
                 Action onWithdrawn = {});
    // The seller's purchase road (the economy's currency purchases), kept across SetData.
    void PayThrough(Payment pay) { _pay = std::move(pay); }
    void OnClick();
    const Foundation::RewardData& Cost() const { return _cost; }

private:
    Foundation::RewardData _cost;
    Action _onSuccess;
    Action _onFail;
    Check _stillOnOffer;
    Action _onWithdrawn;
    Payment _pay;
};

}  // namespace Orvyn::CoreGame
