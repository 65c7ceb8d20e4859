/*
 * Runs the purchase of one store product from a button press to its success or failure action.
 * SetData must come first, as it stores the product and both actions and registers the grant with
 * the store. OnPress then asks the store to buy and passes on its answer.
 */
#include "economy/storage/store_product_button.h"

#include "contracts/neighbours/purchase_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame::StorageSystem {

void StoreProductButton::SetData(std::string productId, Action success, Action failure) {
    productId_ = std::move(productId);
    successAction_ = std::move(success);
    // Without a success action, or without a store in the scene, no grant is registered.
    failAction_ = std::move(failure);
    // The seller's grant also answers an order of the product that no press waits for.
    if (auto* store = FindOne<IStorePurchases>(); store && successAction_)
        store->RegisterGrant(productId_, this, successAction_);
}

void StoreProductButton::OnPress() {
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
    // An unset product ends here without the failure action, unlike a missing store below.
    if (productId_.empty()) {
        Engine::Log::Warning("[StoreProductButton] No product is set on " + gameObject()->name() + "; nothing is bought.");
        return;
    }
    IStorePurchases* store = FindOne<IStorePurchases>();
    if (!store) {
        Engine::Log::Warning("[StoreProductButton] No store in this scene; \"" + productId_ + "\" was not bought.");
        if (failAction_) failAction_();
        return;
    }
    // The answer may come after the button is gone (the screen closed meanwhile).
    store->Purchase(productId_,
                    Engine::BindTo(this,
                                   [this] {
                                       // The action is read when the answer arrives, so it is the
                                       // one from the latest SetData.
                                       if (successAction_) successAction_();
                                   }),
                    Engine::BindTo(this, [this] {
                        if (failAction_) failAction_();
                    }));
}

void StoreProductButton::SetActive(bool shown) { gameObject()->SetActive(shown); }

}  // namespace Orvyn::CoreGame::StorageSystem
