#include "purchases/purchase_data/iap_purchase_data_ref.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::CommonPurchaseSystem {

const IAPPurchaseDataSO* IAPPurchaseDataRef::get() const {
    if (inPlace_) return inPlace_.get();
    if (address_.empty()) return nullptr;
    if (!resolved_) {
        resolved_ = true;
        loaded_ = Engine::DataAssets::Load<IAPPurchaseDataSO>(address_);
    }
    return loaded_.get();
}

std::string IAPPurchaseDataRef::PackId() const {
    const IAPPurchaseDataSO* data = get();
    return data ? data->PackId() : std::string();
}

bool IAPPurchaseDataRef::Read(const Engine::JsonDetail::Json& json, IAPPurchaseDataRef& reference) {
    if (json.is_string()) {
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
    asset->OnLoaded();
    reference = IAPPurchaseDataRef();
    reference.inPlace_ = std::move(asset);
    return true;
}

Engine::JsonDetail::Json IAPPurchaseDataRef::Write(const IAPPurchaseDataRef& reference) {
    if (reference.inPlace_) return Engine::FullJsonDetail::Write(*reference.inPlace_);
    return Engine::JsonDetail::Json(reference.address_);
}

}  // namespace Orvyn::CommonPurchaseSystem
