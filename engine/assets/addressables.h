#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/addressables_types.h"
#include "engine/assets/async_handle.h"
#include "engine/assets/data_assets.h"
#include "engine/core/ref.h"

namespace Engine {

// Content that does not ship inside the game: bundles under assets/bundles/, each a folder
// with a manifest (bundle_catalogue.h) naming its files, their hashes, the addresses and
// labels it provides and the bundles it needs. A key is an address or a label. Downloading
// copies a bundle into DataPath::Persistent()/cache/bundles/<name>/<version>/ over several
// frames, checking every file; a bundle whose cached files all match needs no download.
//
// Every operation returns a handle at once and completes on a later frame, in the engine's
// input phase, so Update and routines of that frame see the result; everything runs on the
// main thread. Every failure ends in a handle that is done with status Failed and a reason
// (also logged as a warning); nothing throws to the caller.
//
// The module plugs itself into the frame loop on first use and again after ResetEngine;
// operations, transfers, loaded assets and test switches of the previous engine run are
// dropped then (the downloaded cache and the catalogue stay).
class Addressables {
public:
    // The locations of the key; an unknown key succeeds with none.
    static AsyncHandle<std::vector<ResourceLocation>> LoadResourceLocations(std::string key);
    // Bytes still to download before everything the key needs is on the device: 0 when all
    // of it is cached. An unknown key fails.
    static AsyncHandle<int64_t> GetDownloadSize(std::string key);
    // Downloads every bundle the key needs that is not cached; percentComplete and
    // GetDownloadStatus follow the bytes.
    static AsyncHandle<> DownloadDependencies(std::string key);

    // The asset at the key (a label's first asset), downloading its bundles first when they
    // are not cached. Each successful load holds one reference to the asset until released.
    // An address without data (bundle_catalogue.h) succeeds with a null asset once its bundles
    // are on the device; a load of many leaves it out.
    template <class T>
    static AsyncHandle<T> LoadAsset(std::string key) {
        static_assert(std::is_base_of_v<Object, T>, "addressable assets are engine objects (data assets, sprites)");
        return AsyncHandle<T>(StartLoad(std::move(key), RequestFor<T>(false)));
    }
    // Every asset of the key that is a T, in catalogue order.
    template <class T>
    static AsyncHandle<std::vector<Ref<T>>> LoadAssets(std::string key) {
        static_assert(std::is_base_of_v<Object, T>, "addressable assets are engine objects (data assets, sprites)");
        return AsyncHandle<std::vector<Ref<T>>>(StartLoad(std::move(key), RequestFor<T>(true)));
    }

    template <class T>
    static void Release(AsyncHandle<T>& handle) {
        handle.Release();
    }
    // Gives back one reference to a loaded asset; false when it holds none.
    static bool Release(const Ref<Object>& asset);
    // Destroys the loaded assets nobody holds a reference to (their handles test false);
    // returns how many.
    static int UnloadUnused();

    // Deletes every downloaded bundle. Assets already loaded stay loaded.
    static bool ClearCache();
    static std::filesystem::path CacheFolder();
    // Reads the manifests again (they are read on first use and when the assets root changes).
    static void ReloadCatalogue();
    static std::vector<std::string> BundleNames();

    // Download speed: bytes moved per frame over all running downloads (at least 1).
    static void SetDownloadBytesPerFrame(int64_t bytes);
    static int64_t DownloadBytesPerFrame();
    static constexpr int64_t kDefaultDownloadBytesPerFrame = 32 * 1024;
    // A slower speed for one key (an address, a label or a bundle name): the transfers an
    // operation of the key waits for move at most this many bytes a frame, out of the common
    // budget, so a download's progress can be watched step by step while the rest moves at the
    // common speed. A transfer several keys wait for moves at the slowest of them. 0 or less
    // clears the key's speed; Reset clears them all.
    static void SetDownloadBytesPerFrame(std::string key, int64_t bytes);

    // Test switches. A switch on an address or label applies to operations asked with that
    // key: locations and download-size requests fail (on their first frame) or hang while it
    // holds; downloads and loads have the transfers they start fail or hang at the middle of
    // the bundle, or, with nothing to transfer, fail or hang at once. A switch on a bundle
    // name makes every transfer of that bundle fail or hang at its middle. A hang ends when
    // the switch is cleared; FailureMode::None clears one.
    static void SetFailure(std::string key, FailureMode mode, AssetOperationKind operation = AssetOperationKind::Any);
    static void ClearFailures();

    static size_t LoadedAssetCount();
    static int ReferenceCount(const Ref<Object>& asset);
    static size_t RunningOperationCount();

    // Drops every operation, transfer, loaded asset and switch and reads the catalogue again;
    // the speed goes back to its default. For tests.
    static void Reset();

    struct LoadRequest {
        const std::type_info* type = nullptr;
        bool (*accepts)(Object* object) = nullptr;
        const detail::DataAssetFactory* fallback = nullptr;
        bool many = false;
        std::any (*makeResult)(const std::vector<Ref<Object>>& objects) = nullptr;
    };

private:
    template <class T>
    static LoadRequest RequestFor(bool many) {
        LoadRequest request;
        request.type = &typeid(T);
        request.accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        if constexpr (std::is_base_of_v<DataAsset, T>) request.fallback = DataAssets::FallbackFor<T>();
        request.many = many;
        if (many) {
            request.makeResult = [](const std::vector<Ref<Object>>& objects) -> std::any {
                std::vector<Ref<T>> typed;
                for (const Ref<Object>& object : objects) typed.push_back(object.As<T>());
                return typed;
            };
        } else {
            request.makeResult = [](const std::vector<Ref<Object>>& objects) -> std::any {
                return objects.empty() ? Ref<T>() : objects.front().As<T>();
            };
        }
        return request;
    }

    static std::shared_ptr<detail::AsyncOperationState> StartLoad(std::string key, const LoadRequest& request);
};

}  // namespace Engine
