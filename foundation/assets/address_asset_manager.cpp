/*
 * Answers two questions about an address, each through a coroutine that fills a shared handle. A
 * public check makes the handle, gives it to its routine, and returns it at once for the caller to
 * poll. The routine starts the bundle layer's request, waits frame by frame, then writes the
 * answer. A routine that cannot start, is stopped midway or gets an error ends in FailCheck, so
 * the handle still reaches IsDone.
 */
#include "foundation/assets/address_asset_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/log.h"
#include "foundation/assets/stopped_operation_guard.h"

namespace Orvyn::Foundation {

namespace {

// IsDownloaded needs no reset here: it starts false and CheckDownloaded sets it only on success.
void FailCheck(AssetOperationHandle& handle) {
    handle.IsValidAddress = false;
    handle.status = false;
    handle.IsDone = true;
}

// The guard's action: a check whose routine stopped before it answered.
auto EndStoppedCheck(std::shared_ptr<AssetOperationHandle> handle, const char* what) {
    // The lambda shares ownership of the handle but keeps what as a bare pointer, so the text must
    // outlive the routine; both routines pass string literals.
    return [handle = std::move(handle), what] {
        if (handle->IsDone) return;
        FailCheck(*handle);
        Engine::Log::Error(std::string("[AddressAssetManager] The ") + what + " of '" + handle->assetAddress.assetKey +
                           "' was stopped before it finished");
    };
}

}  // namespace

void AddressAssetManager::SetRemoteURL(std::string_view /*remoteURL*/) { StartCoroutine(WaitOneFrame()); }

// A successful download check leaves IsValidAddress at its initial false, so that field says
// nothing about the address here.
std::shared_ptr<AssetOperationHandle> AddressAssetManager::IsAssetDownloaded(const AssetAddress& assetAddress) {
    auto handle = std::make_shared<AssetOperationHandle>(assetAddress);
    Launch(CheckDownloaded(handle), handle, "download check");
    return handle;
}

std::shared_ptr<AssetOperationHandle> AddressAssetManager::IsValidAddress(const AssetAddress& assetAddress) {
    auto handle = std::make_shared<AssetOperationHandle>(assetAddress);
    Launch(CheckAddress(handle), handle, "address check");
    return handle;
}

void AddressAssetManager::Launch(Engine::Routine routine, const std::shared_ptr<AssetOperationHandle>& handle,
                                 const char* what) {
    // A handle that is already done keeps its answer even when StartCoroutine reports false; only
    // an open one is failed.
    if (StartCoroutine(std::move(routine)) || handle->IsDone) return;
    // The routine never ran (an inactive object or a destroyed component).
    FailCheck(*handle);
    Engine::Log::Error(std::string("[AddressAssetManager] The ") + what + " of '" + handle->assetAddress.assetKey +
                       "' could not start");
}

Engine::Routine AddressAssetManager::WaitOneFrame() { co_await Engine::NextFrame{}; }

Engine::Routine AddressAssetManager::CheckAddress(std::shared_ptr<AssetOperationHandle> handle) {
    auto locations = Engine::Addressables::LoadResourceLocations(handle->assetAddress.assetKey);
    // Must stand before the first co_await: if the frame is destroyed while suspended there, the
    // guard's destructor closes the handle.
    detail::StoppedOperationGuard guard(EndStoppedCheck(handle, "address check"));
    while (!locations.isDone()) co_await Engine::NextFrame{};

    if (!locations.succeeded()) {
        FailCheck(*handle);
        Engine::Log::Error(locations.error());
    } else {
        // No co_await separates these writes, so the routine cannot pause with the handle half
        // filled.
        handle->IsValidAddress = !locations.result().empty();
        handle->status = true;
        handle->IsDone = true;
    }
    // Released last, because the branches above still read the result or the error from it.
    locations.Release();
}

Engine::Routine AddressAssetManager::CheckDownloaded(std::shared_ptr<AssetOperationHandle> handle) {
    auto size = Engine::Addressables::GetDownloadSize(handle->assetAddress.assetKey);
    detail::StoppedOperationGuard guard(EndStoppedCheck(handle, "download check"));
    while (!size.isDone()) co_await Engine::NextFrame{};

    if (size.IsValid() && size.succeeded()) {
        // A remaining size of 0 gives true; a size of 1 gives false.
        handle->IsDownloaded = size.result() < 1;
        handle->status = true;
        handle->IsDone = true;
    } else {
        FailCheck(*handle);
        Engine::Log::Error(size.error());
    }
    size.Release();
}

}  // namespace Orvyn::Foundation
