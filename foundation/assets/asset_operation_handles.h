#pragma once

#include <memory>

#include "engine/assets/async_handle.h"
#include "engine/core/ref.h"
#include "foundation/assets/asset_address.h"

namespace Orvyn::Foundation {

// The handles the asset components hand back at once. A routine on the component's frame
// loop fills them in; callers poll IsDone once a frame and then read the result. Every
// failure ends with IsDone true and the handle's status false. Handles are shared: the
// caller and the routine hold the same object.

enum class AssestDownloadState { NONE = 0, NOT_DOWNLOADED = 1, DOWNLOADED = 2, DOWNLOADING = 3 };

enum class AssetLoadingFailure { Unknown = 0, InvalidAddress = 1, DownloadCheckFailed = 2, DownloadFailed = 3 };

// The result of the two checks: is an address known, and is its content on the device.
struct AssetOperationHandle {
    AssetAddress assetAddress;
    // The check itself succeeded.
    bool status = false;
    bool IsDone = false;
    bool IsDownloaded = false;
    bool IsValidAddress = false;

    explicit AssetOperationHandle(AssetAddress address) : assetAddress(std::move(address)) {}
};

struct DownloadOperationHandle {
    AssetAddress assetAddress;
    bool downloadStatus = false;
    bool IsDone = false;
    // 0 to 1, the share of the bytes that have arrived. A successful download keeps the
    // value of the last frame it was still running on; a failed one reads 0.
    float progress = 0.0f;
    // The download size in bytes, known once the size request has answered.
    double totalBytes = 0.0;

    explicit DownloadOperationHandle(AssetAddress address) : assetAddress(std::move(address)) {}

    // Done and failed, progress 0.
    static std::shared_ptr<DownloadOperationHandle> InvalidResponse() {
        auto handle = std::make_shared<DownloadOperationHandle>(AssetAddress::Default());
        handle->IsDone = true;
        return handle;
    }
};

// What a load handle holds whatever the asset's class.
struct LoadOperationHandleBase {
    AssetAddress assetAddress;
    float progress = 0.0f;
    bool IsDone = false;
    // The load succeeded (data is then the asset until the handle is unloaded).
    bool status = false;
    // The bundle layer's handle; it holds the loaded asset's reference.
    Engine::AsyncHandle<> loadHandle;

    explicit LoadOperationHandleBase(AssetAddress address) : assetAddress(std::move(address)) {}
    virtual ~LoadOperationHandleBase() = default;
};

template <class T>
struct LoadOperationHandle : LoadOperationHandleBase {
    using LoadOperationHandleBase::LoadOperationHandleBase;

    // The loaded asset; a null handle before the load is done, after a failure and once
    // unloaded.
    Engine::Ref<T> data() const { return Engine::AsyncHandle<T>(loadHandle.operation()).result(); }
};

}  // namespace Orvyn::Foundation
