/*
 * Turns a JSON value into a reference to purchase data and back. A string becomes an address,
 * whose asset is loaded by the first get() and then kept; an object is built at once into an asset
 * held in place, through ReadTagged when it carries the type key and through ReadOldForm
 * otherwise. An asset in place comes before an address in get(), Describe and Write. Write puts
 * the type key on every asset in place, so a record read in the old form is written back tagged.
 */
#include "purchases/purchase_data/purchase_data_ref.h"

#include <typeinfo>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "purchases/purchase_data/ad_purchase_data_so.h"
#include "purchases/purchase_data/currency_purchase_data_so.h"
#include "purchases/purchase_data/free_purchase_data_so.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "purchases/purchase_data/purchase_data_assets.h"

namespace Orvyn::CommonPurchaseSystem {

namespace {

using Json = Engine::JsonDetail::Json;

constexpr const char* kOldProductKey = "PackId";
constexpr const char* kOldPriceKey = "currencyData";

template <class T>
std::shared_ptr<BasePurchaseDataSO> ReadAs(const Json& json) {
    // This path does not go through the data assets, so OnLoaded is called here once the fields
    // are in. A ReadFailure is left to PurchaseDataRef::Read, which catches it.
    auto asset = std::make_shared<T>();
    Engine::FullJsonDetail::ReadContext context;
    Engine::FullJsonDetail::Read(json, *asset, context);
    asset->OnLoaded();
    return asset;
}

// The older deal records' form, by what it names; null when it names neither a product nor a price.
std::shared_ptr<BasePurchaseDataSO> ReadOldForm(const Json& json) {
    // The product id is tried first: {"PackId": "gems_1", "currencyData": {...}} becomes a store
    // product even with a price beside it. An id that is empty or not a string falls through to
    // the price.
    if (auto id = json.find(kOldProductKey); id != json.end() && id->is_string() && !id->get<std::string>().empty())
        return ReadAs<IAPPurchaseDataSO>(json);
    if (auto price = json.find(kOldPriceKey); price != json.end() && price->is_object()) {
        auto asset = ReadAs<CurrencyPurchaseDataSO>(json);
        // Whether the price names a currency shows only after the read; with an empty reward id
        // the asset is dropped and the result is null. The cast holds because ReadAs has just made
        // this very class.
        if (!static_cast<CurrencyPurchaseDataSO&>(*asset).currencyData.rewardId.stringId.empty()) return asset;
    }
    return nullptr;
}

// Adds T's fields to the object beside the type key already there. False means the asset is not a
// T and the object is untouched, so Write can try the next class.
template <class T>
bool WriteIf(const BasePurchaseDataSO& asset, Json& object) {
    const auto* typed = dynamic_cast<const T*>(&asset);
    if (!typed) return false;
    const Json fields = Engine::FullJsonDetail::Write(*typed);
    for (const auto& [key, value] : fields.items()) object[key] = value;
    return true;
}

std::string ClassName(const BasePurchaseDataSO& asset) { return Engine::detail::UnqualifiedTypeName(typeid(asset)); }

std::shared_ptr<BasePurchaseDataSO> ReadTagged(const Json& json) {
    std::unique_ptr<Engine::DataAsset> built =
        Engine::detail::BuildDataAsset(json.dump(), "", "written in place", nullptr);
    if (!built) return nullptr;
    // The cast comes before the release: when it fails, the unique_ptr still owns the asset of the
    // wrong class and deletes it on return.
    auto* purchase = dynamic_cast<BasePurchaseDataSO*>(built.get());
    if (!purchase) {
        const Engine::DataAsset& other = *built;
        Engine::Log::Warning("PurchaseDataRef: the asset written in place is a " +
                             Engine::detail::UnqualifiedTypeName(typeid(other)) + ", not purchase data");
        return nullptr;
    }
    built.release();
    return std::shared_ptr<BasePurchaseDataSO>(purchase);
}

}  // namespace

PurchaseDataRef PurchaseDataRef::InPlace(std::shared_ptr<BasePurchaseDataSO> asset) {
    PurchaseDataRef reference;
    reference.inPlace_ = std::move(asset);
    return reference;
}

const BasePurchaseDataSO* PurchaseDataRef::get() const {
    if (inPlace_) return inPlace_.get();
    if (address_.empty()) return nullptr;
    // Asked again while it is missing: the data assets remember a failed address and log it once,
    // and an asset unloaded meanwhile is read again.
    if (!loaded_) {
        // Registering here means a caller needs no set-up step before it asks for an asset by
        // address.
        PurchaseDataAssets::Register();
        loaded_ = Engine::DataAssets::Load<BasePurchaseDataSO>(address_);
    }
    return loaded_.get();
}

CommonPurchaseSystem::PurchaseType PurchaseDataRef::Type() const {
    const BasePurchaseDataSO* data = get();
    return data ? data->PurchaseType() : CommonPurchaseSystem::PurchaseType::None;
}

std::string PurchaseDataRef::Describe() const {
    if (inPlace_) return "an in-place " + ClassName(*inPlace_);
    if (address_.empty()) return "nothing";
    return "\"" + address_ + "\"";
}

bool PurchaseDataRef::Read(const Json& json, PurchaseDataRef& reference) {
    if (json.is_string()) {
        reference = PurchaseDataRef(json.get<std::string>());
        return true;
    }
    // A number, an array, a boolean or a JSON null is refused, and the reference keeps what it
    // held before.
    if (!json.is_object()) return false;
    // An object that does not read leaves this reference empty (and its deal unsold) rather than
    // failing the whole record around it.
    std::shared_ptr<BasePurchaseDataSO> asset;
    try {
        asset = json.contains(Engine::DataAssets::kTypeKey) ? ReadTagged(json) : ReadOldForm(json);
    } catch (const Engine::FullJsonDetail::ReadFailure& failure) {
        Engine::Log::Warning(std::string("PurchaseDataRef: purchase data written in place does not read: ") +
                             failure.what());
        asset = nullptr;
    }
    reference = InPlace(std::move(asset));
    return true;
}

Json PurchaseDataRef::Write(const PurchaseDataRef& reference) {
    if (!reference.inPlace_) return Json(reference.address_);
    const BasePurchaseDataSO& asset = *reference.inPlace_;
    Json object = Json::object();
    object[Engine::DataAssets::kTypeKey] = ClassName(asset);
    // The chain stops at the first class that fits. An asset of none of these classes is written
    // with its type key alone, so a new purchase data class needs its own WriteIf here as well as
    // its registration.
    WriteIf<FreePurchaseDataSO>(asset, object) || WriteIf<ADPurchaseDataSO>(asset, object) ||
        WriteIf<CurrencyPurchaseDataSO>(asset, object) || WriteIf<IAPPurchaseDataSO>(asset, object);
    return object;
}

}  // namespace Orvyn::CommonPurchaseSystem
