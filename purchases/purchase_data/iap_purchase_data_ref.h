#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/json/json_full_profile.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

// A store product asset that another record names: by its data address
// ("purchases/iap/mz_storage_pack"), as one asset names another, or written out in place as
// older files did ({"PackId": "mz_storage_pack"}). Copies share the asset.
class IAPPurchaseDataRef {
public:
    IAPPurchaseDataRef() = default;
    explicit IAPPurchaseDataRef(std::string address) : address_(std::move(address)) {}
    // A store product asset of the shipped catalogue, by its product id.
    static IAPPurchaseDataRef OfProduct(const std::string& productId);
    // An asset built in place rather than read from the data folder.
    static IAPPurchaseDataRef InPlace(std::shared_ptr<IAPPurchaseDataSO> asset);

    const std::string& Address() const { return address_; }
    // The asset, read when first asked for; null for an empty reference or an address that
    // names no store product asset (the data assets log that once).
    const IAPPurchaseDataSO* get() const;
    // The product id in effect; empty without an asset.
    std::string PackId() const;

    // Reads an address, or an asset written in place; false for anything else.
    static bool Read(const Engine::JsonDetail::Json& json, IAPPurchaseDataRef& reference);
    static Engine::JsonDetail::Json Write(const IAPPurchaseDataRef& reference);

private:
    std::string address_;
    std::shared_ptr<IAPPurchaseDataSO> inPlace_;
    mutable Engine::Ref<IAPPurchaseDataSO> loaded_;
    mutable bool resolved_ = false;
};

}  // namespace Orvyn::CommonPurchaseSystem

template <>
struct Engine::FullJsonAdapter<Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef> {
    static JsonDetail::Json Write(const Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef& reference) {
        return Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::Write(reference);
    }
    static bool Read(const JsonDetail::Json& json, Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef& reference) {
        return Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::Read(json, reference);
    }
};
