#pragma once

#include <string>

#include "engine/json/json_record.h"
#include "platform/store/store_types.h"
#include "purchases/purchase_data/base_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

// A store product: its product ids (one per shop variant, and the iPhone's), the price text
// shown while the store's own price is unknown, the purchase view's name in the analytics and
// the product's type. Also one entry of the store purchase service's catalogue.
//
// Older files name the control variant's product id "PackId"; it is read into _packIdAndroid
// when that field is empty, so those files load as they did.
class IAPPurchaseDataSO : public BasePurchaseDataSO {
public:
    // This build is the phone player of the shop variants (not the iPhone one).
    static constexpr bool kIsIPhonePlayer = false;

    std::string defaultPriceAndroid;
    std::string defaultPriceAndroidAB1;
    std::string defaultPriceAndroidAB2;
    std::string defaultPriceAndroidAB3;
    std::string nsecEventLocationName;
    std::string _packIdAndroid;
    std::string _packIdAndroidAB1;
    std::string _packIdAndroidAB2;
    std::string _packIdAndroidAB3;
    std::string iosPackId;
    Platform::ProductType productType = Platform::ProductType::Consumable;

    CommonPurchaseSystem::PurchaseType PurchaseType() const override { return CommonPurchaseSystem::PurchaseType::IAP; }
    // The five product ids and the type; the default prices and the location name stay.
    void CopyFrom(const BasePurchaseDataSO& other) override;

    const std::string& PackIdAndroid() const { return _packIdAndroid; }
    const std::string& PackIdAndroidAB1() const { return _packIdAndroidAB1; }
    const std::string& PackIdAndroidAB2() const { return _packIdAndroidAB2; }
    const std::string& PackIdAndroidAB3() const { return _packIdAndroidAB3; }
    // The product id in effect: the iPhone's on an iPhone, else the one of the player's shop
    // variant (the control one when the variant cannot be read, with an error line).
    std::string PackId() const;
    // The product id of a shop variant ("AB1", "AB2", "AB3"; anything else is the control one).
    const std::string& PackIdForVariant(const std::string& shopConfigType) const;
    // The default price of one of the four variant ids; false (and an empty text) for any
    // other id, the iPhone's included.
    bool TryToGetDefaultPrice(const std::string& productId, std::string& price) const;
    // Whether the id is this product's: one of the variant ids (the iPhone's on an iPhone).
    bool OwnsProductId(const std::string& productId) const;

    void OnLoaded() override;

    // The key of older files (see above); empty once applied.
    std::string legacyPackId;
};

// The fields by their names, then the older files' "PackId".
template <class MzSelf, class MzVisitor>
    requires std::is_same_v<std::remove_const_t<MzSelf>, IAPPurchaseDataSO>
inline void MzJsonVisitFields(MzSelf& self, MzVisitor&& visitor) {
    visitor("defaultPriceAndroid", self.defaultPriceAndroid);
    visitor("defaultPriceAndroidAB1", self.defaultPriceAndroidAB1);
    visitor("defaultPriceAndroidAB2", self.defaultPriceAndroidAB2);
    visitor("defaultPriceAndroidAB3", self.defaultPriceAndroidAB3);
    visitor("nsecEventLocationName", self.nsecEventLocationName);
    visitor("_packIdAndroid", self._packIdAndroid);
    visitor("_packIdAndroidAB1", self._packIdAndroidAB1);
    visitor("_packIdAndroidAB2", self._packIdAndroidAB2);
    visitor("_packIdAndroidAB3", self._packIdAndroidAB3);
    visitor("iosPackId", self.iosPackId);
    visitor("productType", self.productType);
    visitor("PackId", self.legacyPackId);
}

}  // namespace Orvyn::CommonPurchaseSystem
