#pragma once

#include <string>

#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "purchases/buttons/currency_based_purchase_button.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::Collections::PackPurchaseSupport {

// What the shop's entry and the pack information popup share.

// The pack's picture from the item picture table; the sprite catalogue's "items/<pack id>" in a
// scene without the table.
Engine::Sprite* PackSprite(const KestrunFramework::CustomBehaviour& from, const std::string& packId);
// The text table term of the pack's name; empty without the pack drawer or the pack.
std::string PackNameTerm(const KestrunFramework::CustomBehaviour& from, const std::string& packId);
// The spend of the price for the analytics when it is a currency or energy.
void ReportPriceSpent(const KestrunFramework::CustomBehaviour& from, const Foundation::RewardData& price);
// Asked by the button before it takes the price: a scene without the collection manager could
// not open the pack, so nothing is sold there.
CommonPurchaseSystem::CurrencyBasedPurchaseButton::Check StillOnOffer(KestrunFramework::CustomBehaviour& seller);
// The button's road for the price: the scene's currency purchases, whose reward store opens its
// shortage offer when the purse is short.
CommonPurchaseSystem::CurrencyBasedPurchaseButton::Payment PaymentFor(KestrunFramework::CustomBehaviour& seller,
                                                                      const std::string& packId);

}  // namespace Orvyn::Collections::PackPurchaseSupport
