#include "foundation/assets/address_asset_loader.h"

#include <string>
#include <utility>

#include "engine/assets/addressables.h"
#include "engine/core/log.h"
#include "foundation/assets/stopped_operation_guard.h"

namespace Orvyn::Foundation {

namespace {

void FailLoad(LoadOperationHandleBase& handle) {
    handle.IsDone = true;
    handle.status = false;
    // Nothing is held by a failed load; a load still on its way never completes.
    if (handle.loadHandle.IsValid()) handle.loadHandle.Release();
}

}  // namespace

void AddressAssetLoader::BeginLoad(std::shared_ptr<LoadOperationHandleBase> handle, LoadStarter start) {
    if (!StartCoroutine(Load(handle, start)) && !handle->IsDone) {
        // The routine never ran (an inactive object or a destroyed component).
        FailLoad(*handle);
        Engine::Log::Error("[AddressAssetLoader] The load of '" + handle->assetAddress.assetKey + "' could not start");
    }
}

void AddressAssetLoader::UnloadHandle(std::shared_ptr<LoadOperationHandleBase> handle) {
    if (!handle) {
        Engine::Log::Warning("[AddressAssetLoader] Unload was asked without a load handle");
        return;
    }
    handle->loadHandle.Release();
    Engine::Addressables::UnloadUnused();
    StartCoroutine(WaitOneFrame());
}

Engine::Routine AddressAssetLoader::Load(std::shared_ptr<LoadOperationHandleBase> handle, LoadStarter start) {
    handle->loadHandle = start(handle->assetAddress.assetKey);
    auto onStopped = [handle] {
        if (handle->IsDone) return;
        FailLoad(*handle);
        Engine::Log::Error("[AddressAssetLoader] The load of '" + handle->assetAddress.assetKey +
                           "' was stopped before it finished");
    };
    detail::StoppedOperationGuard guard(onStopped);

    while (!handle->loadHandle.isDone()) {
        // Unloaded while still on its way: the bundle layer drops it, so it never completes.
        if (!handle->loadHandle.IsValid()) {
            FailLoad(*handle);
            co_return;
        }
        handle->progress = handle->loadHandle.percentComplete();
        co_await Engine::NextFrame{};
    }
    handle->IsDone = true;
    if (handle->loadHandle.succeeded()) {
        handle->status = true;
    } else {
        Engine::Log::Error(handle->loadHandle.error());
        FailLoad(*handle);
    }
}

Engine::Routine AddressAssetLoader::WaitOneFrame() { co_await Engine::NextFrame{}; }

}  // namespace Orvyn::Foundation
