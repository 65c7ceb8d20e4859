#pragma once

#include <memory>
#include <string_view>

#include "engine/routine/routine.h"
#include "foundation/assets/asset_interfaces.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// Answers whether an address is known to the bundle catalogue and whether its content is
// already on the device. The checks run as routines of this component, so it must stay
// alive (and its object active) while they run; a check stopped early ends failed.
class AddressAssetManager : public KestrunFramework::CustomBehaviour, public IAssetManager {
public:
    void Init() override {}
    void SetRemoteURL(std::string_view remoteURL) override;
    // Done with status true and IsDownloaded = (nothing left to fetch); a failed size
    // request gives status false and IsValidAddress false.
    std::shared_ptr<AssetOperationHandle> IsAssetDownloaded(const AssetAddress& assetAddress) override;
    // Done with status true and IsValidAddress = (at least one location); an unknown key is
    // a successful check. A failed request gives status false.
    std::shared_ptr<AssetOperationHandle> IsValidAddress(const AssetAddress& assetAddress) override;

private:
    void Launch(Engine::Routine routine, const std::shared_ptr<AssetOperationHandle>& handle, const char* what);
    static Engine::Routine WaitOneFrame();
    static Engine::Routine CheckAddress(std::shared_ptr<AssetOperationHandle> handle);
    static Engine::Routine CheckDownloaded(std::shared_ptr<AssetOperationHandle> handle);
};

}  // namespace Orvyn::Foundation
