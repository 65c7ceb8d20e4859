/*
 * Builds asset keys by joining fixed text to an id, index or bundle key. Arguments are not
 * checked, so an empty offer id still yields the key "_Offer".
 */
#include "foundation/assets/asset_address.h"

namespace Orvyn::Foundation {

AssetAddress AssetAddress::GenerateAreaAddress(const std::string& areaId) { return AssetAddress(areaId); }

// No separator is added, unlike the event and offer keys: "Area1" gives "Area1ExploreSpriteData".
AssetAddress AssetAddress::GenerateAreaExploreSpriteDataAddress(const std::string& areaId) {
    return AssetAddress(areaId + "ExploreSpriteData");
}

AssetAddress AssetAddress::GenerateTokenEventAddress(const std::string& eventId) { return AssetAddress(eventId + "_EventSO"); }

AssetAddress AssetAddress::GenerateCoreGamePlayAddress() { return AssetAddress("CoreGamePlay"); }

// The index is written without padding, so 3 gives "MSB_Theme_3".
AssetAddress AssetAddress::GenerateMSBBundleAddress(int themeIndex) {
    return AssetAddress("MSB_Theme_" + std::to_string(themeIndex));
}

AssetAddress AssetAddress::GenerateMineBoardBundleAddress(const std::string& bundleKey) {
    return AssetAddress("MineBoard_Theme_" + bundleKey);
}

AssetAddress AssetAddress::GenerateOfferBundleAddress(const std::string& offerId) { return AssetAddress(offerId + "_Offer"); }

AssetAddress AssetAddress::GenerateMainSceneAddress() { return AssetAddress("MainScene"); }

}  // namespace Orvyn::Foundation
