/*
 * Downloads an addressable asset in a routine and reports through a handle shared with the caller,
 * who gets it back straight away. The routine asks for the size first, then fetches the
 * dependencies and updates the progress once a frame. Failures set IsDone with downloadStatus
 * false, so read the status only after IsDone.
 */
#include "foundation/assets/address_asset_downloader.h"

#include <string>
#include <utility>

#include "engine/assets/addressables.h"
#include "engine/core/log.h"
#include "foundation/assets/stopped_operation_guard.h"

namespace Orvyn::Foundation {

namespace {

void FailDownload(DownloadOperationHandle& handle) {
    handle.progress = 0.0f;
    handle.downloadStatus = false;
    handle.IsDone = true;
}

}  // namespace

std::shared_ptr<DownloadOperationHandle> AddressAssetDownloader::DownloadAsset(const AssetAddress& assetAddress) {
    auto handle = std::make_shared<DownloadOperationHandle>(assetAddress);
    // IsDone is tested as well, so a handle that the routine has already settled keeps its result.
    if (!StartCoroutine(Download(handle)) && !handle->IsDone) {
        // The routine never ran (an inactive object or a destroyed component).
        FailDownload(*handle);
        Engine::Log::Error("[AddressAssetDownloader] The download of '" + assetAddress.assetKey + "' could not start");
    }
    return handle;
}

Engine::Routine AddressAssetDownloader::Download(std::shared_ptr<DownloadOperationHandle> handle) {
    const std::string key = handle->assetAddress.assetKey;
    auto size = Engine::Addressables::GetDownloadSize(key);
    Engine::AsyncHandle<> download;
    auto onStopped = [handle, &download] {
        // A settled handle is left alone, so a finished download is not turned into a failure.
        if (handle->IsDone) return;
        FailDownload(*handle);
        download.Release();
        Engine::Log::Error("[AddressAssetDownloader] The download of '" + handle->assetAddress.assetKey +
                           "' was stopped before it finished");
    };
    // Declared after the handle and callback it relies on: locals are destroyed in reverse order,
    // so the guard goes while both still exist.
    detail::StoppedOperationGuard guard(onStopped);

    while (!size.isDone()) co_await Engine::NextFrame{};
    if (!size.succeeded()) {
        FailDownload(*handle);
        // The error is read before the release, while the operation is still held.
        Engine::Log::Error(size.error());
        size.Release();
        co_return;
    }
    handle->totalBytes = static_cast<double>(size.result());
    size.Release();

    download = Engine::Addressables::DownloadDependencies(key);
    while (!download.isDone()) {
        handle->progress = download.percentComplete();
        co_await Engine::NextFrame{};
    }
    if (!download.succeeded()) {
        FailDownload(*handle);
        Engine::Log::Error(download.error());
    } else {
        handle->downloadStatus = true;
        handle->IsDone = true;
    }
    download.Release();
}

}  // namespace Orvyn::Foundation
