#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/addressables.h"
#include "foundation/assets/asset_address.h"
#include "foundation/assets/asset_operation_handles.h"

namespace Orvyn::Foundation {

// The three faces of the asset layer. Features find them through the component library by
// interface and never talk to the bundle layer themselves. Each operation returns at once.
//
// The usual order: IsValidAddress (failed or unknown: InvalidAddress); IsAssetDownloaded
// (failed: DownloadCheckFailed); when not downloaded, DownloadAsset (failed: DownloadFailed);
// then LoadAsset while the content is needed and Unload once it is no longer shown.

class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    virtual void Init() = 0;
    // The bundles' remote location is the catalogue's; the address given here is not used.
    virtual void SetRemoteURL(std::string_view remoteURL) = 0;
    virtual std::shared_ptr<AssetOperationHandle> IsAssetDownloaded(const AssetAddress& assetAddress) = 0;
    virtual std::shared_ptr<AssetOperationHandle> IsValidAddress(const AssetAddress& assetAddress) = 0;
};

class IDownloader {
public:
    virtual ~IDownloader() = default;

    virtual std::shared_ptr<DownloadOperationHandle> DownloadAsset(const AssetAddress& assetAddress) = 0;
};

class ILoader {
public:
    virtual ~ILoader() = default;

    // Loads the asset of class T at the address (its bundles are fetched first when missing).
    template <class T>
    std::shared_ptr<LoadOperationHandle<T>> LoadAsset(const AssetAddress& assetAddress) {
        auto handle = std::make_shared<LoadOperationHandle<T>>(assetAddress);
        BeginLoad(handle, [](const std::string& key) {
            return Engine::AsyncHandle<>(Engine::Addressables::LoadAsset<T>(key).operation());
        });
        return handle;
    }

    // Gives the asset back and unloads what nobody uses any more.
    template <class T>
    void Unload(const std::shared_ptr<LoadOperationHandle<T>>& loadHandle) {
        UnloadHandle(loadHandle);
    }

protected:
    // Starts the bundle layer's load of one class.
    using LoadStarter = Engine::AsyncHandle<> (*)(const std::string& key);

    virtual void BeginLoad(std::shared_ptr<LoadOperationHandleBase> handle, LoadStarter start) = 0;
    virtual void UnloadHandle(std::shared_ptr<LoadOperationHandleBase> handle) = 0;
};

}  // namespace Orvyn::Foundation
