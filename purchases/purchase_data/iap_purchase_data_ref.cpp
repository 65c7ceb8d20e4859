/*
 * Resolves a reference to a store product from one of two sources: an asset held in place, which
 * wins, or an address loaded on the first get and then kept. Read fills either source from JSON,
 * and Write gives back the matching form, an object or the address text.
 */
#include "purchases/purchase_data/iap_purchase_data_ref.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "purchases/purchase_data/purchase_data_assets.h"

namespace Orvyn::CommonPurchaseSystem {

const IAPPurchaseDataSO* IAPPurchaseDataRef::get() const {
    if (inPlace_) return inPlace_.get();
    if (address_.empty()) return nullptr;
    if (!resolved_) {
        // Set before the load, so an address that finds nothing is tried once and later calls
        // return the same null.
        resolved_ = true;
        // A record that names a product reads it whoever loads the record first.
        PurchaseDataAssets::Register();
        loaded_ = Engine::DataAssets::Load<IAPPurchaseDataSO>(address_);
    }
    return loaded_.get();
}

IAPPurchaseDataRef IAPPurchaseDataRef::OfProduct(const std::string& productId) {
    return IAPPurchaseDataRef(std::string(PurchaseDataAssets::kStoreProductsFolder) + "/" + productId);
}

IAPPurchaseDataRef IAPPurchaseDataRef::InPlace(std::shared_ptr<IAPPurchaseDataSO> asset) {
    IAPPurchaseDataRef reference;
    reference.inPlace_ = std::move(asset);
    return reference;
}

std::string IAPPurchaseDataRef::PackId() const {
    const IAPPurchaseDataSO* data = get();
    return data ? data->PackId() : std::string();
}

bool IAPPurchaseDataRef::Read(const Engine::JsonDetail::Json& json, IAPPurchaseDataRef& reference) {
    if (json.is_string()) {
        // A fresh reference also drops the in-place asset and the cached load that the target held
        // before.
        reference = IAPPurchaseDataRef(json.get<std::string>());
        return true;
    }
    if (!json.is_object()) return false;
    auto asset = std::make_shared<IAPPurchaseDataSO>();
    try {
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(json, *asset, context);
    } catch (const Engine::FullJsonDetail::ReadFailure& failure) {
        Engine::Log::Warning(std::string("IAPPurchaseDataRef: a store product written in place does not read: ") +
                             failure.what());
        return false;
    }
    // This asset is built here and not by the data assets, so the step after loading is run by
    // hand; it moves an older file's "PackId" into _packIdAndroid.
    asset->OnLoaded();
    // Assigned only after a full read, so a failed one leaves the caller's reference as it was.
    reference = IAPPurchaseDataRef();
    reference.inPlace_ = std::move(asset);
    return true;
}

Engine::JsonDetail::Json IAPPurchaseDataRef::Write(const IAPPurchaseDataRef& reference) {
    if (reference.inPlace_) return Engine::FullJsonDetail::Write(*reference.inPlace_);
    return Engine::JsonDetail::Json(reference.address_);
}

}  // namespace Orvyn::CommonPurchaseSystem
