#pragma once

#include <memory>

#include "engine/routine/routine.h"
#include "foundation/assets/asset_interfaces.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// Loads assets from addresses and gives them back. A load runs as a routine of this
// component, so it must stay alive (and its object active) meanwhile; a load stopped early
// ends failed. A failed load is done without data and its error is in the error log.
class AddressAssetLoader : public KestrunFramework::CustomBehaviour, public ILoader {
protected:
    void BeginLoad(std::shared_ptr<LoadOperationHandleBase> handle, LoadStarter start) override;
    // Releases the asset's reference and unloads every asset nobody holds, at once; then a
    // routine waits one frame, as the unload of the bundle layer settles.
    void UnloadHandle(std::shared_ptr<LoadOperationHandleBase> handle) override;

private:
    static Engine::Routine Load(std::shared_ptr<LoadOperationHandleBase> handle, LoadStarter start);
    static Engine::Routine WaitOneFrame();
};

}  // namespace Orvyn::Foundation
