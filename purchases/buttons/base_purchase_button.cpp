#include "purchases/buttons/base_purchase_button.h"

#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CommonPurchaseSystem {

void BasePurchaseButton::Awake() {
    if (Engine::Button* button = _button.get()) button->onClick.AddListener(this, [this] { OnButtonClick(); });
}

void BasePurchaseButton::SetActive(bool value) { gameObject()->SetActive(value); }

// The actions run from copies: a seller that prices its button again from its own action (a
// sale showing its next deal) replaces them while they run.
void BasePurchaseButton::OnSuccessAction() {
    if (Action action = _successAction) action();
}

void BasePurchaseButton::OnFailAction() {
    if (Action action = _failAction) action();
}

void BasePurchaseButton::OnButtonClick() {
    // The seller's action may take the button away with its view; the sound still belongs to the tap.
    auto sound = Engine::BindTo(this, [this] { PlayClickSound(); });
    OnSuccessAction();
    sound();
}

void BasePurchaseButton::PlayClickSound() const { UI::PlayClickSound(*this); }

}  // namespace Orvyn::CommonPurchaseSystem
