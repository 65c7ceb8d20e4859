#pragma once

#include <string>

#include "engine/core/object.h"

namespace Engine {

namespace detail {
struct DataAssetAccess;
}

// Content authored once and read by the game: item chains, level tables, event parameters.
// A subclass declares its fields with the JSON record macros (json_record.h), which the
// loader fills from the asset's file with the full JSON profile, and is made known by its
// type tag with DataAssets::Register. The store that loaded an asset owns it; callers hold
// Ref handles.
//
//     class BaseItemDataSO : public DataAsset {
//     public:
//         int itemId = 0;
//         std::string itemName;
//         MZ_JSON_RECORD_INTRUSIVE(BaseItemDataSO, itemId, itemName)
//     };
class DataAsset : public Object {
public:
    DataAsset() = default;

    // Where it was loaded from: the address under assets/data, or a bundle address.
    const std::string& address() const { return address_; }
    // The type tag it was built from; empty when its file named none.
    const std::string& typeTag() const { return typeTag_; }

    // Called once the fields are read, before anyone sees the asset: build look-ups here.
    virtual void OnLoaded() {}

private:
    friend struct detail::DataAssetAccess;
    std::string address_;
    std::string typeTag_;
};

namespace detail {
struct DataAssetAccess {
    static void Set(DataAsset& asset, std::string address, std::string typeTag) {
        asset.address_ = std::move(address);
        asset.typeTag_ = std::move(typeTag);
    }
};
}  // namespace detail

}  // namespace Engine
