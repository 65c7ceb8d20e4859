/*
 * Works out which product id a store product goes by, and matches ids back to it. PackId asks the
 * scene for the player's shop variant and picks one of four ids, with the control id as the
 * fallback. OwnsProductId and TryToGetDefaultPrice go the other way and compare an id with all
 * four, whatever the player's variant is. OnLoaded has to run after the fields are read and before
 * these lookups, since an older file's id reaches _packIdAndroid only there.
 */
#include "purchases/purchase_data/iap_purchase_data_so.h"

#include <exception>

#include "contracts/shop/i_shop_variant.h"
#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CommonPurchaseSystem {

namespace {

// The player's shop variant; throws when nothing can answer it.
std::string ReadShopVariant() {
    if (!KestrunFramework::CustomBehaviour::ml()) throw std::runtime_error("no component library is running");
    const auto* variant = KestrunFramework::CustomBehaviour::FindOneInLibrary<CoreGame::IShopVariant>();
    if (!variant) throw std::runtime_error("no shop configuration in the scene library");
    return variant->ShopConfigType();
}

}  // namespace

void IAPPurchaseDataSO::CopyFrom(const BasePurchaseDataSO& other) {
    const auto* same = dynamic_cast<const IAPPurchaseDataSO*>(&other);
    if (!same) return;
    _packIdAndroid = same->_packIdAndroid;
    _packIdAndroidAB1 = same->_packIdAndroidAB1;
    _packIdAndroidAB2 = same->_packIdAndroidAB2;
    _packIdAndroidAB3 = same->_packIdAndroidAB3;
    iosPackId = same->iosPackId;
    productType = same->productType;
}

const std::string& IAPPurchaseDataSO::PackIdForVariant(const std::string& shopConfigType) const {
    if (shopConfigType == "AB1") return _packIdAndroidAB1;
    if (shopConfigType == "AB2") return _packIdAndroidAB2;
    if (shopConfigType == "AB3") return _packIdAndroidAB3;
    // The match is exact: "AB2" gives _packIdAndroidAB2, while "ab2" or an empty text ends here. A
    // variant id left empty is returned empty, not replaced by the control one.
    return _packIdAndroid;
}

std::string IAPPurchaseDataSO::PackId() const {
    // Decided at compile time: while kIsIPhonePlayer is false, the variant is looked up on every
    // call.
    if constexpr (kIsIPhonePlayer) return iosPackId;
    try {
        return PackIdForVariant(ReadShopVariant());
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(" <color=red>Error in GetPackId: ") + error.what() + "</color>");
        return _packIdAndroid;
    }
}

bool IAPPurchaseDataSO::TryToGetDefaultPrice(const std::string& productId, std::string& price) const {
    const std::pair<const std::string*, const std::string*> variants[] = {
        {&_packIdAndroid, &defaultPriceAndroid},
        {&_packIdAndroidAB1, &defaultPriceAndroidAB1},
        {&_packIdAndroidAB2, &defaultPriceAndroidAB2},
        {&_packIdAndroidAB3, &defaultPriceAndroidAB3},
    };
    // The first match wins, so the order of the table matters when variants share an id: with
    // "gems" as both the control and the AB1 id, the price is defaultPriceAndroid.
    for (const auto& [id, defaultPrice] : variants) {
        if (*id == productId) {
            price = *defaultPrice;
            return true;
        }
    }
    price.clear();
    return false;
}

bool IAPPurchaseDataSO::OwnsProductId(const std::string& productId) const {
    // A variant id may be unset, and an empty id would then match it.
    if (productId.empty()) return false;
    if (kIsIPhonePlayer && productId == iosPackId) return true;
    return productId == _packIdAndroid || productId == _packIdAndroidAB1 || productId == _packIdAndroidAB2 ||
           productId == _packIdAndroidAB3;
}

void IAPPurchaseDataSO::OnLoaded() {
    if (legacyPackId.empty()) return;
    // The newer field wins: "PackId" "a" with an empty _packIdAndroid gives "a", but with
    // _packIdAndroid "b" the id stays "b" and a warning is logged. Equal values pass silently.
    if (_packIdAndroid.empty())
        _packIdAndroid = legacyPackId;
    else if (_packIdAndroid != legacyPackId)
        Engine::Log::Warning("IAPPurchaseDataSO " + address() + ": \"PackId\" " + legacyPackId +
                             " differs from \"_packIdAndroid\" " + _packIdAndroid + "; the product id is " +
                             _packIdAndroid);
    // Once cleared, a repeated call returns at the top.
    legacyPackId.clear();
}

}  // namespace Orvyn::CommonPurchaseSystem
