#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Orvyn::Foundation {

// The text address of content kept in downloadable bundles. Two addresses are equal when
// their keys are equal, case included.
struct AssetAddress {
    std::string assetKey;

    AssetAddress() = default;
    explicit AssetAddress(std::string key) : assetKey(std::move(key)) {}

    // The address with an empty key.
    static AssetAddress Default() { return AssetAddress(); }

    bool operator==(const AssetAddress& other) const = default;

    static AssetAddress GenerateAreaAddress(const std::string& areaId);
    static AssetAddress GenerateAreaExploreSpriteDataAddress(const std::string& areaId);
    static AssetAddress GenerateTokenEventAddress(const std::string& eventId);
    static AssetAddress GenerateCoreGamePlayAddress();
    static AssetAddress GenerateMSBBundleAddress(int themeIndex);
    static AssetAddress GenerateMineBoardBundleAddress(const std::string& bundleKey);
    static AssetAddress GenerateOfferBundleAddress(const std::string& offerId);
    static AssetAddress GenerateMainSceneAddress();
};

}  // namespace Orvyn::Foundation

template <>
struct std::hash<Orvyn::Foundation::AssetAddress> {
    std::size_t operator()(const Orvyn::Foundation::AssetAddress& address) const noexcept {
        return std::hash<std::string>{}(address.assetKey);
    }
};
