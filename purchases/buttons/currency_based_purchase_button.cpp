#include "purchases/buttons/currency_based_purchase_button.h"

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/random/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::CommonPurchaseSystem {

void CurrencyBasedPurchaseButton::SetData(const Foundation::RewardData& cost, Action successAction, Action failAction,
                                          Check stillOnOffer, Action onWithdrawn) {
    _costData = Foundation::RewardData(cost.rewardId, cost.quantity, cost.duration);
    _successAction = std::move(successAction);
    _failAction = std::move(failAction);
    _stillOnOffer = std::move(stillOnOffer);
    _onWithdrawn = std::move(onWithdrawn);
    if (Engine::Text* text = _costText.get()) text->SetText(Engine::Culture::FormatInteger(cost.quantity));
    if (Engine::Image* image = _currencyImage.get()) {
        // Without the board's sprite table (a scene of its own), the registry's sprite of the id.
        auto* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
        const std::string& id = cost.rewardId.stringId;
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
}

void CurrencyBasedPurchaseButton::OnButtonClick() {
    if (_stillOnOffer && !_stillOnOffer()) {
        Engine::Log::Warning("CurrencyBasedPurchaseButton: the offer ended before the tap; nothing is paid");
        if (_onWithdrawn) _onWithdrawn();
        return;
    }
    // The seller's answer may close its view and destroy the button with it.
    auto afterPayment = Engine::BindTo(this, [this] {
        PlayClickSound();
        PlayClickAnimation();
    });
    Pay(Engine::BindTo(this, [this](bool paid) {
        if (paid)
            OnSuccessAction();
        else
            OnFailAction();
    }));
    afterPayment();
}

void CurrencyBasedPurchaseButton::Pay(Answer answer) {
    if (_costData.quantity <= 0) {
        // A price of nothing is broken data, not a gift: the thing is not handed out.
        Engine::Log::Error("CurrencyBasedPurchaseButton: the price of " + _costData.rewardId.stringId + " is " +
                           std::to_string(_costData.quantity) + "; the purchase is refused");
        answer(false);
        return;
    }
    if (_pay) {
        // A copy, as the answer may hand the button a new road while this one runs.
        const Payment pay = _pay;
        pay(_costData, std::move(answer));
        return;
    }
    auto* rewards = Require<Persistence::RewardDataManager>();
    if (!rewards) {
        answer(false);
        return;
    }
    rewards->SubtractRewardValue(_costData.rewardId.stringId, _costData.quantity, true, std::move(answer));
}

void CurrencyBasedPurchaseButton::PlayClickAnimation() {
    Engine::Transform* target = transform();
    Engine::Tweens::Kill(target);
    // The shake's wobble comes from a source of the buttons' own, so a tap on a price leaves the
    // game's draws (drops, deals) where a recorded session expects them.
    static Engine::EngineRandom wobble(0);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    {
        const Engine::Tweens::ScopedRandomSource own(wobble);
        sequence.Append(Engine::Tweens::ShakeScale(target, kShakeSeconds, kShakeStrength, kShakeVibrato,
                                                   kShakeRandomness, true, Engine::ShakeRandomnessMode::Full));
    }
    sequence.Append(Engine::Tweens::Scale(target, 1.0f, kSettleSeconds));
    sequence.SetTarget(target);
}

}  // namespace Orvyn::CommonPurchaseSystem
