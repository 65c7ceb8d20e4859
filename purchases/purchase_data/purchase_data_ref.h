#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/json/json_full_profile.h"
#include "purchases/purchase_data/base_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

// A purchase data asset of any kind that another record names: by its data address
// ("purchases/currency/coin_300"), as one asset names another, or written out in place. In
// place, a "$type" tag names the class; an object without one is the form older deal records
// had, {"PackId": ..., "currencyData": {...}}: a store product when it names a product id, else a
// currency price when it names a currency, else nothing (a free or advert deal needed neither).
// Copies share the asset.
class PurchaseDataRef {
public:
    PurchaseDataRef() = default;
    explicit PurchaseDataRef(std::string address) : address_(std::move(address)) {}
    // An asset made in code, held in place.
    static PurchaseDataRef InPlace(std::shared_ptr<BasePurchaseDataSO> asset);

    const std::string& Address() const { return address_; }
    // Names nothing: no address and no asset in place.
    bool Empty() const { return address_.empty() && !inPlace_; }
    // The asset, read when first asked for; null for an empty reference or an address that
    // names no purchase data asset (the data assets log that once).
    const BasePurchaseDataSO* get() const;
    // The asset when it is a T, else null.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(get());
    }
    // How the asset is paid; None without one.
    CommonPurchaseSystem::PurchaseType Type() const;
    // What a log line calls it: the address, or the class of an asset held in place, or "nothing".
    std::string Describe() const;

    // Reads an address, or an asset written in place; false (with a warning) for anything else.
    static bool Read(const Engine::JsonDetail::Json& json, PurchaseDataRef& reference);
    static Engine::JsonDetail::Json Write(const PurchaseDataRef& reference);

private:
    std::string address_;
    std::shared_ptr<BasePurchaseDataSO> inPlace_;
    mutable Engine::Ref<BasePurchaseDataSO> loaded_;
};

}  // namespace Orvyn::CommonPurchaseSystem

template <>
struct Engine::FullJsonAdapter<Orvyn::CommonPurchaseSystem::PurchaseDataRef> {
    static JsonDetail::Json Write(const Orvyn::CommonPurchaseSystem::PurchaseDataRef& reference) {
        return Orvyn::CommonPurchaseSystem::PurchaseDataRef::Write(reference);
    }
    static bool Read(const JsonDetail::Json& json, Orvyn::CommonPurchaseSystem::PurchaseDataRef& reference) {
        return Orvyn::CommonPurchaseSystem::PurchaseDataRef::Read(json, reference);
    }
};
