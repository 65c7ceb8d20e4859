#pragma once

#include <memory>

#include "engine/routine/routine.h"
#include "foundation/assets/asset_interfaces.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// Downloads the bundles an address needs, reporting progress on the handle once a frame.
// The download runs as a routine of this component, so it must stay alive (and its object
// active) meanwhile; a download stopped early ends failed.
class AddressAssetDownloader : public KestrunFramework::CustomBehaviour, public IDownloader {
public:
    // Asks the size first (totalBytes), then fetches. Success: downloadStatus true; any
    // failure (size request or transfer): downloadStatus false and progress 0, the bundle
    // layer's error written to the error log.
    std::shared_ptr<DownloadOperationHandle> DownloadAsset(const AssetAddress& assetAddress) override;

private:
    static Engine::Routine Download(std::shared_ptr<DownloadOperationHandle> handle);
};

}  // namespace Orvyn::Foundation
