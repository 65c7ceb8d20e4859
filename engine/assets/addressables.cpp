/*
 * Keeps one process-wide session of bundle transfers, loaded assets and running operations, and
 * moves it forward once a frame. A call that starts work only queues an operation and hands back
 * its handle; Tick then advances the transfers first and the operations waiting on them second. An
 * operation looks up its key in the catalogue, gathers the bundles needed, joins or starts
 * transfers for those not cached and finishes once they are through; a load then builds the asset
 * or reuses the one in memory and counts a reference. Public functions that touch the session
 * enter through Sync, which hooks Tick into a new engine run, while code called from Tick uses
 * State directly.
 */
#include "engine/assets/addressables.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_catalogue.h"
#include "engine/assets/bundle_transfer.h"
#include "engine/assets/content_hash.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/io/files.h"
#include "engine/loop/engine.h"

namespace Engine {

namespace fs = std::filesystem;
using detail::AsyncOperationState;
using detail::BundleTransfer;
using detail::CatalogueBundle;

namespace {

using BundleList = std::vector<std::shared_ptr<const CatalogueBundle>>;

// Must be created by make_shared: a transferring operation registers itself as a waiter through
// shared_from_this, which needs an owning shared_ptr.
class Operation : public AsyncOperationState, public std::enable_shared_from_this<Operation> {
public:
    // Called once a frame until the operation is done or released.
    virtual void Advance() = 0;
    // Runs once, from ReleaseOperation, and also for an operation released before it was done, so
    // an override has to cope with having nothing to give back yet.
    virtual void OnRelease() {}
};

// At 0 references the object stays in memory, ready for the next load, until UnloadUnused, Reset
// or a new engine run drops it.
struct LoadedAsset {
    std::unique_ptr<Object> object;
    int references = 0;
};

// The kind is kept beside the operation because failure switches are set per key and kind: a
// switch for loads must not touch a download of the same key. The pointer is weak since the
// operation owns its transfers; a strong one would make a cycle that is never freed.
struct Waiter {
    std::weak_ptr<Operation> operation;
    AssetOperationKind kind;
};

// One transfer per bundle, shared by every operation that needs the bundle meanwhile.
struct Transfer {
    std::shared_ptr<BundleTransfer> job;
    std::vector<Waiter> waiters;
};

struct Session {
    // The object table must outlive the assets this session owns, down to static destruction.
    Session() { (void)detail::Objects(); }

    // Expires when the frame system holding the token is destroyed; the session itself never keeps
    // the token alive.
    std::weak_ptr<int> installed;
    // A weak pointer also tests as expired before its first use; this flag tells that case from a
    // dropped engine run.
    bool everInstalled = false;
    // Counts engine runs, so a handle kept from an earlier run cannot touch this one's assets.
    uint64_t run = 1;
    // Holds a strong reference to each operation until the end of the Tick in which it is found
    // done or released.
    std::vector<std::shared_ptr<Operation>> running;
    std::vector<std::shared_ptr<Transfer>> transfers;
    std::map<std::pair<std::string, AssetOperationKind>, FailureMode> failures;
    int64_t bytesPerFrame = Addressables::kDefaultDownloadBytesPerFrame;
    std::map<std::string, int64_t, std::less<>> keyBytesPerFrame;
    // By bundle and file: two addresses of one file are one asset.
    std::map<std::string, LoadedAsset> loaded;
    detail::BundleCatalogue catalogue;
    // The Assets::RootGeneration() the catalogue was read at. ReloadCatalogue and Reset put 0 here
    // to force a new scan, which counts on the real generation not being 0.
    uint64_t catalogueGeneration = 0;
    // Cache folders whose files matched their hashes this run: each is read and hashed once,
    // not at every size check and load. Forgotten when a transfer replaces the folder, the
    // cache is cleared or the catalogue read again.
    std::set<fs::path> verified;
    // The texts read to check a bundle's data files, kept until the file's asset is loaded,
    // so a file is read once whether it is checked, loaded or both.
    std::map<fs::path, std::string> checkedTexts;
};

Session& State() {
    static Session session;
    return session;
}

void Tick();

// Raising run is what cuts off old loads: LoadOperation::OnRelease compares it with the run it
// started in and leaves the counts alone when they differ. The catalogue and its generation are
// not touched here; Reset asks for a new scan itself.
void ForgetRun(Session& s) {
    ++s.run;
    s.running.clear();
    s.transfers.clear();
    s.failures.clear();
    s.loaded.clear();
    s.verified.clear();
    s.checkedTexts.clear();
    s.bytesPerFrame = Addressables::kDefaultDownloadBytesPerFrame;
    s.keyBytesPerFrame.clear();
}

// ResetEngine drops the frame systems, and with them the token our system holds: an expired
// token means a new engine run, which starts from nothing.
Session& Sync() {
    Session& s = State();
    if (s.installed.expired()) {
        if (s.everInstalled) ForgetRun(s);
        // Once this block ends, the system's lambda holds the only strong reference, so the token
        // lives exactly as long as the system does. Storing another copy would hide the next
        // ResetEngine.
        auto token = std::make_shared<int>(0);
        s.installed = token;
        s.everInstalled = true;
        AddSystem(FramePhase::Input, [token] { Tick(); });
    }
    return s;
}

// Reads the manifests lazily, at first use and whenever the assets root has changed. What was
// verified goes with the old catalogue, because it was checked against the old hashes. Bundles are
// handed out as shared pointers, so a transfer keeps its own bundle across a new scan.
const detail::BundleCatalogue& Catalogue(Session& s) {
    if (s.catalogueGeneration != Assets::RootGeneration()) {
        s.catalogue.Scan(Assets::BundlesFolder());
        s.catalogueGeneration = Assets::RootGeneration();
        s.verified.clear();
        s.checkedTexts.clear();
    }
    return s.catalogue;
}

// Fail beats Hang and Hang beats None, in either order, so switches from several sources can be
// folded one after another.
FailureMode Stronger(FailureMode a, FailureMode b) {
    if (a == FailureMode::Fail || b == FailureMode::Fail) return FailureMode::Fail;
    if (a == FailureMode::Hang || b == FailureMode::Hang) return FailureMode::Hang;
    return FailureMode::None;
}

// Combines the switch for the kind with the one for Any. With Any set to Hang and Load set to Fail
// on a key, a load fails while a download hangs.
FailureMode FailureFor(const Session& s, const std::string& key, AssetOperationKind kind) {
    auto find = [&](AssetOperationKind k) {
        auto it = s.failures.find({key, k});
        return it == s.failures.end() ? FailureMode::None : it->second;
    };
    return Stronger(find(AssetOperationKind::Any), find(kind));
}

std::string Injected(const std::string& what, const std::string& key) {
    return what + " for key '" + key + "' failed (injected failure)";
}

std::string NoLocation(const std::string& key) {
    return "No location for key '" + key + "': it is neither an address nor a label in the bundle catalogue";
}

// The final state is set before the callbacks run, so a callback sees a finished operation. The
// list is moved out first: a callback may release the handle, which clears op.completed, without
// disturbing this loop. A status other than Succeeded is logged with its reason. The caller has to
// return right after, as the operation must not finish twice.
void Finish(Operation& op, AsyncStatus status, std::string error = {}) {
    op.done = true;
    op.status = status;
    op.error = std::move(error);
    op.download.isDone = true;
    if (status == AsyncStatus::Succeeded) op.percent = 1.0f;
    else Log::Warning("Addressables: " + op.error);
    std::vector<std::function<void()>> callbacks = std::move(op.completed);
    op.completed.clear();
    for (auto& callback : callbacks) {
        // A throwing callback is only logged, so the remaining ones still run and the exception
        // does not reach Tick, which would otherwise leave the operations behind it waiting for a
        // frame.
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error("Addressables: a completion callback for '" + op.key + "' threw: " + e.what());
        } catch (...) {
            Log::Error("Addressables: a completion callback for '" + op.key + "' threw");
        }
    }
}

// The bundles the locations need, each once; false with the reason when one is unknown.
bool NeededBundles(Session& s, const std::vector<ResourceLocation>& locations, BundleList& bundles, std::string& error) {
    const detail::BundleCatalogue& catalogue = Catalogue(s);
    std::set<std::string> seen;
    for (const ResourceLocation& location : locations) {
        auto holder = catalogue.Find(location.bundle);
        if (!holder) {
            error = "Bundle '" + location.bundle + "' is no longer in the catalogue";
            return false;
        }
        if (!holder->closureError.empty()) {
            error = holder->closureError;
            return false;
        }
        // Walks the closure, so bundles needed indirectly are included. The set spans all
        // locations: if two assets need the same shared bundle, it is listed, sized and
        // transferred once.
        for (const std::string& name : holder->closure) {
            if (!seen.insert(name).second) continue;
            bundles.push_back(catalogue.Find(name));
        }
    }
    return true;
}

// A local bundle counts as cached without a look at the disk. Otherwise each file must be readable
// and match the hash at the same index, and the first mismatch ends the check. Only a full match
// is remembered; a failed check reads the files again next time.
bool IsCached(Session& s, const CatalogueBundle& bundle) {
    if (bundle.manifest.local) return true;
    const fs::path folder = detail::CachedBundleFolder(bundle);
    if (s.verified.contains(folder)) return true;
    std::map<fs::path, std::string> texts;
    for (size_t i = 0; i < bundle.manifest.files.size(); ++i) {
        const fs::path file = folder / bundle.manifest.files[i].path;
        std::optional<std::string> bytes = Files::ReadAllText(file);
        if (!bytes || ContentHash::Fnv1a64(*bytes) != bundle.hashes[i]) return false;
        if (file.extension() == ".json") texts.insert_or_assign(file, std::move(*bytes));
    }
    // Texts are handed over only after the whole bundle matched, so checkedTexts never receives
    // text from a folder that failed its check.
    s.verified.insert(folder);
    s.checkedTexts.merge(texts);
    return true;
}

// Joins the running transfer of the same bundle and version or starts one. Finished transfers were
// removed earlier in the same Tick, so a retry after a failure gets a new transfer instead of the
// old error.
std::shared_ptr<Transfer> TransferFor(Session& s, const std::shared_ptr<const CatalogueBundle>& bundle,
                                      const std::shared_ptr<Operation>& op, AssetOperationKind kind) {
    const fs::path replaced = detail::CachedBundleFolder(*bundle);
    s.verified.erase(replaced);
    // The closing slash keeps the prefix to this folder: without it, replacing version 1 would
    // also drop the texts of version 10.
    const std::string inside = replaced.string() + "/";
    std::erase_if(s.checkedTexts, [&](const auto& entry) { return entry.first.string().starts_with(inside); });
    for (const auto& transfer : s.transfers) {
        const BundleManifest& m = transfer->job->bundle().manifest;
        if (m.name == bundle->manifest.name && m.version == bundle->manifest.version) {
            transfer->waiters.push_back({op, kind});
            return transfer;
        }
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->job = std::make_shared<BundleTransfer>(bundle);
    transfer->waiters.push_back({op, kind});
    s.transfers.push_back(transfer);
    return transfer;
}

// Shared by downloads and loads: the transfers an operation waits for.
class TransferringOperation : public Operation {
protected:
    void StartTransfers(Session& s, const BundleList& bundles, AssetOperationKind kind) {
        for (const auto& bundle : bundles) {
            if (IsCached(s, *bundle)) continue;
            transfers_.push_back(TransferFor(s, bundle, shared_from_this(), kind));
            // Counts the whole bundle even when joining a transfer under way: joining one at 60 of
            // 100 bytes shows progress from 60, not from 0.
            download.totalBytes += bundle->totalBytes;
        }
    }

    // True once every transfer succeeded; finishes the operation when one failed.
    bool TransfersDone() {
        // The byte count is rebuilt from the transfers each frame, not added up. With no transfers
        // the loop leaves all true, so an operation whose bundles are cached goes on in the same
        // call.
        int64_t moved = 0;
        bool all = true;
        for (const auto& transfer : transfers_) {
            if (transfer->job->state() == BundleTransfer::State::Failed) {
                Finish(*this, AsyncStatus::Failed, transfer->job->error());
                return false;
            }
            moved += transfer->job->transferredBytes();
            all = all && transfer->job->state() == BundleTransfer::State::Succeeded;
        }
        download.downloadedBytes = std::min(moved, download.totalBytes);
        // Without bytes to move there is no ratio to show; percent stays as it was until Finish
        // sets it to 1.
        if (download.totalBytes > 0) percent = download.Percent();
        return all;
    }

private:
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

class LocationsOperation : public Operation {
public:
    void Advance() override {
        Session& s = State();
        FailureMode injected = FailureFor(s, key, AssetOperationKind::Locations);
        if (injected == FailureMode::Hang) return;
        if (injected == FailureMode::Fail) return Finish(*this, AsyncStatus::Failed, Injected("LoadResourceLocations", key));
        // An unknown key gives an empty list and still succeeds, unlike the other operations,
        // which fail with NoLocation.
        result = Catalogue(s).Locate(key);
        Finish(*this, AsyncStatus::Succeeded);
    }
};

class DownloadSizeOperation : public Operation {
public:
    void Advance() override {
        Session& s = State();
        FailureMode injected = FailureFor(s, key, AssetOperationKind::DownloadSize);
        if (injected == FailureMode::Hang) return;
        if (injected == FailureMode::Fail) return Finish(*this, AsyncStatus::Failed, Injected("GetDownloadSize", key));
        std::vector<ResourceLocation> locations = Catalogue(s).Locate(key);
        if (locations.empty()) return Finish(*this, AsyncStatus::Failed, NoLocation(key));
        BundleList bundles;
        std::string error;
        if (!NeededBundles(s, locations, bundles, error)) return Finish(*this, AsyncStatus::Failed, error);
        int64_t size = 0;
        // Sizes are whole bundles: with 100 bytes cached and a second bundle of 250 that has one
        // bad file, the answer is 250. A transfer under way does not lower it either.
        for (const auto& bundle : bundles) size += IsCached(s, *bundle) ? 0 : bundle->totalBytes;
        result = size;
        download.totalBytes = size;
        Finish(*this, AsyncStatus::Succeeded);
    }
};

class DownloadOperation : public TransferringOperation {
public:
    void Advance() override {
        Session& s = State();
        if (!resolved_) {
            // Resolving happens once, on the first frame. Repeating it on later frames would
            // register the operation as a waiter again and add the bundle sizes to totalBytes a
            // second time.
            resolved_ = true;
            std::vector<ResourceLocation> locations = Catalogue(s).Locate(key);
            if (locations.empty()) return Finish(*this, AsyncStatus::Failed, NoLocation(key));
            BundleList bundles;
            std::string error;
            if (!NeededBundles(s, locations, bundles, error)) return Finish(*this, AsyncStatus::Failed, error);
            StartTransfers(s, bundles, AssetOperationKind::Download);
        }
        // Covers both a transfer still running and one that failed, in which case the operation is
        // already finished.
        if (!TransfersDone() || done) return;
        // The transfers apply the switch themselves, at the middle of the bundle. This check is
        // for a download with nothing to transfer, and a hang here ends by itself on the first
        // frame after the switch is cleared.
        FailureMode injected = FailureFor(s, key, AssetOperationKind::Download);
        if (injected == FailureMode::Hang) return;
        if (injected == FailureMode::Fail) return Finish(*this, AsyncStatus::Failed, Injected("DownloadDependencies", key));
        Finish(*this, AsyncStatus::Succeeded);
    }

private:
    bool resolved_ = false;
};

class LoadOperation : public TransferringOperation {
public:
    // Calling Sync here, before Start does, makes sure the run number is that of the current
    // engine run even when this load is its first use.
    explicit LoadOperation(const Addressables::LoadRequest& request) : request_(request), run_(Sync().run) {}

    void Advance() override {
        Session& s = State();
        if (!resolved_) {
            resolved_ = true;
            locations_ = Catalogue(s).Locate(key);
            if (locations_.empty()) return Finish(*this, AsyncStatus::Failed, NoLocation(key));
            if (!request_.many) locations_.resize(1);
            BundleList bundles;
            std::string error;
            if (!NeededBundles(s, locations_, bundles, error)) return Finish(*this, AsyncStatus::Failed, error);
            // Assets in memory need no look at the cache (which reads every file of the bundle).
            const bool allLoaded = std::all_of(locations_.begin(), locations_.end(),
                                               [&s](const ResourceLocation& location) { return s.loaded.count(IdOf(location)) > 0; });
            // An address without data has an empty file and never enters the loaded table, so it
            // always takes the path through the cache check, as it should: its bundle being on the
            // device is its whole result.
            if (!allLoaded) StartTransfers(s, bundles, AssetOperationKind::Load);
        }
        if (!TransfersDone() || done) return;
        FailureMode injected = FailureFor(s, key, AssetOperationKind::Load);
        if (injected == FailureMode::Hang) return;
        if (injected == FailureMode::Fail) return Finish(*this, AsyncStatus::Failed, Injected("LoadAsset", key));

        std::vector<Ref<Object>> objects;
        std::vector<std::string> ids;
        for (const ResourceLocation& location : locations_) {
            // Its bundle is on the device now, which is all an address without data asks.
            if (location.file.empty()) continue;
            std::string error;
            Object* object = LoadedObject(s, location, error);
            if (!object) return Finish(*this, AsyncStatus::Failed, error);
            if (!request_.accepts(object)) {
                // A load of many skips assets of other types. They were built to be tested and
                // stay in memory with no reference from this load, so UnloadUnused can drop them.
                if (request_.many) continue;
                return Finish(*this, AsyncStatus::Failed,
                              "Asset '" + location.primaryKey + "' is a " + DemangledName(typeid(*object)) + ", not a " +
                                  DemangledName(*request_.type));
            }
            objects.emplace_back(object);
            ids.push_back(IdOf(location));
        }
        // References are counted only after the last location is through, so a load that fails
        // halfway holds none. Two addresses of one file put the same id in the list twice, which
        // takes two references, and OnRelease gives both back.
        for (const std::string& id : ids) ++s.loaded[id].references;
        held_ = std::move(ids);
        result = request_.makeResult(objects);
        Finish(*this, AsyncStatus::Succeeded);
    }

    void OnRelease() override {
        Session& s = State();
        // After a reset the table may hold a new asset under the same id; lowering its count would
        // take a reference from a load of the new run.
        if (run_ != s.run) return;
        for (const std::string& id : held_) {
            auto it = s.loaded.find(id);
            // The count may already be 0, because Addressables::Release on the asset draws on the
            // same number.
            if (it != s.loaded.end() && it->second.references > 0) --it->second.references;
        }
        held_.clear();
    }

private:
    static std::string IdOf(const ResourceLocation& location) { return location.bundle + "/" + location.file; }

    Object* LoadedObject(Session& s, const ResourceLocation& location, std::string& error) {
        const std::string id = IdOf(location);
        // The object built by the first load serves later ones whatever type they ask for;
        // request_.accepts then decides whether it fits.
        if (auto it = s.loaded.find(id); it != s.loaded.end()) return it->second.object.get();
        auto bundle = Catalogue(s).Find(location.bundle);
        if (!bundle) {
            error = "Bundle '" + location.bundle + "' is no longer in the catalogue";
            return nullptr;
        }
        const fs::path path = detail::BundleFileOnDevice(*bundle, location.file);
        std::unique_ptr<Object> object;
        if (location.resourceType == "Sprite") {
            object = detail::MakeImageSprite(location.primaryKey, path);
        } else if (auto checked = s.checkedTexts.find(path); checked != s.checkedTexts.end()) {
            object = detail::BuildDataAsset(checked->second, location.primaryKey, path.string(), request_.fallback);
            // The text has done its work once the object is built or has failed to build. A later
            // load after UnloadUnused reads the file from disk.
            s.checkedTexts.erase(checked);
        } else if (std::optional<std::string> text = Files::ReadAllText(path)) {
            object = detail::BuildDataAsset(*text, location.primaryKey, path.string(), request_.fallback);
        }
        if (!object) {
            error = "Asset '" + location.primaryKey + "' of bundle '" + location.bundle + "' could not be loaded from " + path.string();
            return nullptr;
        }
        Object* raw = object.get();
        // Enters the table with 0 references; Advance counts them once the whole request is known
        // to succeed.
        s.loaded[id] = LoadedAsset{std::move(object), 0};
        return raw;
    }

    Addressables::LoadRequest request_;
    uint64_t run_;
    bool resolved_ = false;
    std::vector<ResourceLocation> locations_;
    std::vector<std::string> held_;
};

// The most a transfer may move this frame: the common budget, or less where a key it serves
// has a slower speed of its own.
int64_t AllowanceFor(const Session& s, const std::string& key, int64_t allowance) {
    auto it = s.keyBytesPerFrame.find(key);
    return it == s.keyBytesPerFrame.end() ? allowance : std::min(allowance, it->second);
}

// Shares the frame's budget in the order transfers were started, so an early one can use it up.
// With 32768 bytes and a first transfer held to 1000 by its key, at most 1000 are charged and at
// least 31768 remain for the next.
void AdvanceTransfers(Session& s) {
    int64_t budget = s.bytesPerFrame;
    for (const auto& transfer : s.transfers) {
        FailureMode injected = FailureFor(s, transfer->job->bundle().manifest.name, AssetOperationKind::Download);
        int64_t allowance = AllowanceFor(s, transfer->job->bundle().manifest.name, budget);
        for (const Waiter& waiter : transfer->waiters) {
            auto op = waiter.operation.lock();
            // A released operation no longer slows its transfer or passes on its failure switch;
            // the transfer itself carries on and fills the cache.
            if (!op || op->released || op->done) continue;
            injected = Stronger(injected, FailureFor(s, op->key, waiter.kind));
            allowance = AllowanceFor(s, op->key, allowance);
        }
        const int64_t granted = allowance;
        transfer->job->Advance(allowance, injected);
        // Only what the transfer used is charged: Advance lowers allowance by the bytes it moved,
        // and the difference from the grant is the cost.
        budget -= granted - allowance;
    }
    // Operations keep their own pointers to these transfers, so they can still read the final
    // state and error after the removal.
    std::erase_if(s.transfers, [](const auto& t) { return t->job->state() != BundleTransfer::State::Running; });
}

// Transfers go first so that an operation sees the bytes moved, and a finished bundle, in the same
// frame. Looping over a copy also keeps the iteration valid when a callback starts operations or
// calls Reset, and keeps each operation alive while it runs.
void Tick() {
    Session& s = State();
    AdvanceTransfers(s);
    // Operations started by completion callbacks wait for the next frame.
    std::vector<std::shared_ptr<Operation>> snapshot = s.running;
    for (const auto& op : snapshot) {
        if (op->released || op->done) continue;
        try {
            op->Advance();
        } catch (const std::exception& e) {
            if (!op->done) Finish(*op, AsyncStatus::Failed, "Operation for key '" + op->key + "' failed: " + e.what());
        }
    }
    std::erase_if(s.running, [](const auto& op) { return op->released || op->done; });
}

// Does no work on the key yet: the first Advance comes with a later Tick, which leaves the caller
// time to attach callbacks to the handle.
template <class Op>
std::shared_ptr<Op> Start(std::shared_ptr<Op> op, std::string key) {
    Session& s = Sync();
    op->key = std::move(key);
    s.running.push_back(op);
    return op;
}

}  // namespace

void detail::ReleaseOperation(const std::shared_ptr<AsyncOperationState>& state) {
    if (!state) {
        Log::Warning("Addressables: Release of an empty handle");
        return;
    }
    if (state->released) {
        Log::Warning("Addressables: the handle for '" + state->key + "' was already released");
        return;
    }
    // Comes before OnRelease so that a new engine run is noticed first and the run number has
    // moved on; otherwise an old handle could lower counts in the table about to be dropped.
    Sync();
    state->released = true;
    // A handle released before completion never calls back. The operation leaves the running list
    // at the end of the next Tick.
    state->completed.clear();
    if (auto* op = dynamic_cast<Operation*>(state.get())) op->OnRelease();
}

AsyncHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocations(std::string key) {
    return AsyncHandle<std::vector<ResourceLocation>>(Start(std::make_shared<LocationsOperation>(), std::move(key)));
}

AsyncHandle<int64_t> Addressables::GetDownloadSize(std::string key) {
    return AsyncHandle<int64_t>(Start(std::make_shared<DownloadSizeOperation>(), std::move(key)));
}

AsyncHandle<> Addressables::DownloadDependencies(std::string key) {
    return AsyncHandle<>(Start(std::make_shared<DownloadOperation>(), std::move(key)));
}

std::shared_ptr<AsyncOperationState> Addressables::StartLoad(std::string key, const LoadRequest& request) {
    return Start(std::make_shared<LoadOperation>(request), std::move(key));
}

// Finds the asset by object identity, and returns false for a null or unknown one or when the
// count is 0. A load is given back either here or through its handle: with two loads of one asset,
// doing both for the first brings the count from 2 to 0 while the second still uses it.
bool Addressables::Release(const Ref<Object>& asset) {
    Session& s = Sync();
    Object* object = asset.get();
    if (!object) return false;
    for (auto& [id, loaded] : s.loaded) {
        if (loaded.object.get() != object) continue;
        if (loaded.references == 0) return false;
        --loaded.references;
        return true;
    }
    return false;
}

int Addressables::UnloadUnused() {
    Session& s = Sync();
    return static_cast<int>(std::erase_if(s.loaded, [](const auto& entry) { return entry.second.references == 0; }));
}

// What was verified is forgotten before the files go, so the next size check or load looks at the
// disk again instead of trusting the earlier result.
bool Addressables::ClearCache() {
    Session& s = Sync();
    s.verified.clear();
    s.checkedTexts.clear();
    return Files::DeleteDirectoryRecursive(detail::BundleCacheRoot());
}

fs::path Addressables::CacheFolder() { return detail::BundleCacheRoot(); }

void Addressables::ReloadCatalogue() {
    Session& s = Sync();
    s.catalogueGeneration = 0;
    s.verified.clear();
    s.checkedTexts.clear();
    Catalogue(s);
}

std::vector<std::string> Addressables::BundleNames() {
    Session& s = Sync();
    return Catalogue(s).BundleNames();
}

// Raised to at least 1, so a speed of 0 or less slows downloads to a byte a frame instead of
// stopping them for good.
void Addressables::SetDownloadBytesPerFrame(int64_t bytes) { Sync().bytesPerFrame = std::max<int64_t>(1, bytes); }

int64_t Addressables::DownloadBytesPerFrame() { return Sync().bytesPerFrame; }

void Addressables::SetDownloadBytesPerFrame(std::string key, int64_t bytes) {
    Session& s = Sync();
    if (bytes <= 0)
        s.keyBytesPerFrame.erase(key);
    else
        s.keyBytesPerFrame[std::move(key)] = bytes;
}

// None removes only the switch of exactly this key and kind: clearing Any leaves a separate Load
// switch on the key in force.
void Addressables::SetFailure(std::string key, FailureMode mode, AssetOperationKind operation) {
    Session& s = Sync();
    if (mode == FailureMode::None)
        s.failures.erase({key, operation});
    else
        s.failures[{std::move(key), operation}] = mode;
}

void Addressables::ClearFailures() { Sync().failures.clear(); }

size_t Addressables::LoadedAssetCount() { return Sync().loaded.size(); }

int Addressables::ReferenceCount(const Ref<Object>& asset) {
    Session& s = Sync();
    Object* object = asset.get();
    if (!object) return 0;
    for (const auto& [id, loaded] : s.loaded)
        if (loaded.object.get() == object) return loaded.references;
    return 0;
}

// Filters the list, because operations released since the last Tick are still in it.
size_t Addressables::RunningOperationCount() {
    Session& s = Sync();
    return static_cast<size_t>(
        std::count_if(s.running.begin(), s.running.end(), [](const auto& op) { return !op->released && !op->done; }));
}

// Tick stays installed, since the engine run goes on; only the session's contents are dropped.
void Addressables::Reset() {
    Session& s = Sync();
    ForgetRun(s);
    s.catalogueGeneration = 0;
}

}  // namespace Engine
