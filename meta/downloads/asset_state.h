#pragma once

namespace Orvyn::MetaGame {

// What is known of one asset address. The values are the game's own.
enum class AssetState {
    // No state stored for the address; also what a failed check reports.
    NONE = 1,
    // A valid address whose content is not on the device.
    NOT_DOWNLOAD = 2,
    DOWNLOADED = 3,
    // The catalogue has no such address.
    INVALID_ADDRESS = 4,
};

}  // namespace Orvyn::MetaGame
