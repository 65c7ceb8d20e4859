#pragma once

#include "engine/assets/data_asset.h"
#include "purchases/purchase_data/purchase_type.h"

namespace Orvyn::CommonPurchaseSystem {

// What a priced thing costs and how it is paid. Authored data: the game never changes an asset
// at run time, it only copies values between assets of one class.
class BasePurchaseDataSO : public Engine::DataAsset {
public:
    virtual CommonPurchaseSystem::PurchaseType PurchaseType() const = 0;
    // Takes the values of an asset of the same class; any other asset is ignored.
    virtual void CopyFrom(const BasePurchaseDataSO& other) = 0;
};

}  // namespace Orvyn::CommonPurchaseSystem
