/*
 * Sells something for an in-game currency. SetData stores the price with its callbacks and shows
 * it; a tap then runs OnClick, which turns away a withdrawn offer or a cost that cannot be charged
 * before it passes the cost to _pay or, when that is unset, to the reward store. Both roads get
 * the same answer callback, so success and failure are handled in one place.
 */
#include "board/guidance/currency_based_purchase_button.h"

#include "board/grid/sprite_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void CurrencyBasedPurchaseButton::Awake() {
    if (Engine::Button* button = _button.get()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void CurrencyBasedPurchaseButton::SetData(const Foundation::RewardData& cost, Action onSuccess, Action onFail,
                                          Check stillOnOffer, Action onWithdrawn) {
    // Every callback is replaced, so a call that leaves out the last two also clears the check of
    // the offer before it.
    _cost = cost;
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    _stillOnOffer = std::move(stillOnOffer);
    _onWithdrawn = std::move(onWithdrawn);
    if (Engine::Text* text = _priceText.get()) text->SetText(std::to_string(cost.quantity));
    if (Engine::Image* image = _currencyImage.get())
        if (auto* sprites = FindOne<SpriteHandler>()) image->SetSprite(sprites->GetItemSprite(cost.rewardId));
}

void CurrencyBasedPurchaseButton::OnClick() {
    // The store's answer comes only after the money is gone, so a withdrawn offer must be
    // caught here or the player pays for nothing.
    if (_stillOnOffer && !_stillOnOffer()) {
        Engine::Log::Warning("CurrencyBasedPurchaseButton: the offer ended before the tap; nothing is paid");
        if (_onWithdrawn) _onWithdrawn();
        return;
    }
    // A quantity of 0 counts as a refusal, not as a free item, and this test comes before either
    // road is chosen.
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards || _cost.quantity <= 0) {
        Engine::Log::Warning("CurrencyBasedPurchaseButton: nothing to pay with; the purchase is refused");
        if (_onFail) _onFail();
        return;
    }
    auto answer = Engine::BindTo(this, [this](bool paid) {
        if (paid) {
            if (_onSuccess) _onSuccess();
            return;
        }
        if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
        if (_onFail) _onFail();
    });
    if (_pay)
        _pay(_cost, std::move(answer));
    else
        rewards->SubtractRewardValue(_cost.rewardId.stringId, _cost.quantity, true, std::move(answer));
}

}  // namespace Orvyn::CoreGame
