/*
 * Downloads and loads the areas' picture data and answers sprite lookups from what was loaded.
 * Init deals with the next area only and calls back whether or not that worked, while
 * EnsureAllAreaSpritesLoaded covers areas 1 to TotalAreaNo and also downloads the content of
 * completed areas. Both paths share CheckConnection, DownloadWhenNeeded and LoadAreaData; download
 * states live in AreaAssetStateHandler and loaded handles in _areaExploreSpriteDatas. Callers of
 * the full load are queued and told when it ends, whereas download-done actions wait until the
 * sprites are marked ready.
 */
#include "meta/sprites/area_sprite_handler.h"

#include <optional>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/assets/asset_interfaces.h"
#include "meta/areas/area_seams.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/area_utility.h"
#include "meta/sprites/sprite_seams.h"
#include "persistence/connectivity/internet_check_handle.h"
#include "persistence/connectivity/internet_checker.h"

namespace Orvyn::MetaGame {

namespace {

using Foundation::AssetAddress;

void RunAll(std::vector<AreaSpriteHandler::Action>& actions) {
    // The member is emptied before the first action runs, so an action that queues another does
    // not change the list being walked; the new one waits for the next run.
    std::vector<AreaSpriteHandler::Action> due = std::exchange(actions, {});
    for (AreaSpriteHandler::Action& action : due)
        if (action) action();
}

}  // namespace

void AreaSpriteHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAreaSpriteHandlerEnsureAllAreaSpritesLoaded,
                                 [this](const CoreGame::FanOutContext&) { EnsureAllAreaSpritesLoaded(nullptr); });
}

// ---- The start-up load ----

void AreaSpriteHandler::Init(CoreGame::NeighbourAction onComplete) {
    _currentRetryCount = 0;
    _onSpriteLoadComplete = std::move(onComplete);
    auto* states = Require<AreaAssetStateHandler>();
    // Without a next area there is nothing to fetch, and start-up must still be told to go on.
    if (!states || !states->HasNextArea) return CompleteStartUp();
    StartUpTry();
}

// Makes one try. Each way out leads to CompleteStartUp or StartUpRetry, so the callback given to
// Init is not left waiting on a failed step.
void AreaSpriteHandler::StartUpTry() {
    auto* states = Require<AreaAssetStateHandler>();
    if (!states) return CompleteStartUp();
    if (states->NextAreaId.empty()) {
        states->SetNextAreaUnavailable();
        return CompleteStartUp();
    }
    // The id is copied into the callback, so this try stays with the same area even if NextAreaId
    // changes while the check runs.
    CheckConnection(Engine::BindTo(this, [this, areaId = states->NextAreaId](bool connected) {
        if (!connected) return StartUpRetry();
        if (StartCoroutine(StartUpLoad(areaId))) return;
        Engine::Log::Warning("[AreaSpriteHandler] The data of " + areaId + " cannot be loaded now");
        StartUpRetry();
    }));
}

Engine::Routine AreaSpriteHandler::StartUpLoad(std::string areaId) {
    auto result = std::make_shared<DownloadResult>();
    Engine::Routine download = DownloadWhenNeeded(AssetAddress::GenerateAreaExploreSpriteDataAddress(areaId), result);
    co_await download;
    // Only a failed download is retried. A load that fails afterwards is logged by LoadAreaData
    // and start-up still completes, with the default sprite standing in for the missing pictures.
    if (!result->Success) {
        StartUpRetry();
        co_return;
    }
    Engine::Routine load = LoadAreaData(areaId);
    co_await load;
    CompleteStartUp();
}

void AreaSpriteHandler::StartUpRetry() {
    // Retries come on top of the first try: a _totalRetryCount of 2 would allow three tries in
    // all.
    if (_currentRetryCount < _totalRetryCount) {
        ++_currentRetryCount;
        return StartUpTry();
    }
    // The area-unlock view then shows "coming soon" rather than an area without pictures.
    Engine::Log::Warning("[AreaSpriteHandler] The next area's data could not be loaded; it counts as unavailable");
    if (auto* states = Require<AreaAssetStateHandler>()) states->SetNextAreaUnavailable();
    CompleteStartUp();
}

void AreaSpriteHandler::CompleteStartUp() {
    // Cleared before the call, so the callback runs once per Init and may itself call Init again.
    Action onComplete = std::exchange(_onSpriteLoadComplete, nullptr);
    if (onComplete) onComplete();
}

// ---- The full load ----

void AreaSpriteHandler::EnsureAllAreaSpritesLoaded(CoreGame::NeighbourAction onComplete) {
    auto* states = Require<AreaAssetStateHandler>();
    // Everything is already in place, so the caller is answered within this call and no scan or
    // load starts.
    if (states && states->IsFullScanComplete && AreAllRequiredAreaAssetsReady()) {
        MarkSpritesReady();
        if (onComplete) onComplete();
        return;
    }
    // While this is false, RegisterDownloadDoneAction queues its actions instead of running them.
    _isSpritesDownloaded = false;
    // Queued before the running check, so a call made during a load joins it and is answered when
    // that load finishes.
    if (onComplete) _onAllAreaSpriteLoadComplete.push_back(std::move(onComplete));
    if (_isAllAreaSpriteLoadRunning) return;
    // Set before the scan is requested, so calls that arrive during the scan join as well.
    _isAllAreaSpriteLoadRunning = true;
    if (!states) return FinishFullLoad();
    // The scan calls back also when it ended incomplete; the finish then marks nothing ready.
    states->EnsureFullAssetStatusScan(Engine::BindTo(this, [this] {
        // When the coroutine cannot start, the finish must still run; otherwise the running flag
        // would stay set and later calls would queue behind a load that does not exist.
        if (!StartCoroutine(FullLoad())) FinishFullLoad();
    }));
}

// Works in three passes: download the picture data of the areas, load it, then download the
// content of completed areas. A failed picture download ends the routine before anything is
// loaded.
Engine::Routine AreaSpriteHandler::FullLoad() {
    auto* states = Require<AreaAssetStateHandler>();
    _totalAreaNo = states ? states->TotalAreaNo : 0;
    if (_totalAreaNo < 1) {
        FinishFullLoad();
        co_return;
    }

    // An empty optional means no answer yet, and false means offline. It is shared with the
    // callback, so a late answer still has somewhere to be written if the routine is gone.
    auto connected = std::make_shared<std::optional<bool>>();
    CheckConnection([connected](bool available) { *connected = available; });
    while (!connected->has_value()) co_await Engine::NextFrame{};
    if (!**connected) {
        FinishFullLoad();
        co_return;
    }

    for (int areaNo = 1; areaNo <= _totalAreaNo; ++areaNo) {
        auto result = std::make_shared<DownloadResult>();
        const std::string areaId = AreaUtility::AreaNoToAreaId(areaNo);
        Engine::Routine download =
            DownloadWhenNeeded(AssetAddress::GenerateAreaExploreSpriteDataAddress(areaId), result);
        co_await download;
        if (!result->Success) {
            FinishFullLoad();
            co_return;
        }
    }
    for (int areaNo = 1; areaNo <= _totalAreaNo; ++areaNo) {
        Engine::Routine load = LoadAreaData(AreaUtility::AreaNoToAreaId(areaNo));
        co_await load;
    }
    for (int areaNo = 1; areaNo <= _totalAreaNo; ++areaNo) {
        const std::string areaId = AreaUtility::AreaNoToAreaId(areaNo);
        // Areas that are locked or not complete are passed over, so their missing content does not
        // hold up this load.
        if (!ShouldEnsureCompletedAreaAsset(areaId)) continue;
        auto result = std::make_shared<DownloadResult>();
        Engine::Routine download = DownloadWhenNeeded(AssetAddress::GenerateAreaAddress(areaId), result);
        co_await download;
        // Leaves the loop rather than the routine; FinishFullLoad then checks for itself whether
        // what is required is there.
        if (!result->Success) break;
    }
    FinishFullLoad();
}

void AreaSpriteHandler::FinishFullLoad() {
    // Cleared before the callbacks run, so one of them can start a new full load.
    _isAllAreaSpriteLoadRunning = false;
    auto* states = FindOne<AreaAssetStateHandler>();
    if (states && states->IsFullScanComplete && AreAllRequiredAreaAssetsReady()) MarkSpritesReady();
    // Runs after a failure too: for these callers the call means that the load has ended, not that
    // it succeeded. Readiness is marked first, so they see the final state.
    RunAll(_onAllAreaSpriteLoadComplete);
}

void AreaSpriteHandler::MarkSpritesReady() {
    // Keeps the download-done actions from running again when the sprites are already marked
    // ready.
    if (_isSpritesDownloaded) return;
    _isSpritesDownloaded = true;
    RunAll(_onDownloadDone);
}

void AreaSpriteHandler::RegisterDownloadDoneAction(CoreGame::NeighbourAction action) {
    if (!action) return;
    // Once the sprites are ready the action runs inside this call, so the caller must be prepared
    // for that.
    if (_isSpritesDownloaded) return action();
    _onDownloadDone.push_back(std::move(action));
}

// ---- The steps ----

void AreaSpriteHandler::CheckConnection(std::function<void(bool)> onChecked) {
    auto* internet = FindOne<Persistence::InternetChecker>();
    // A scene without a checker counts as online and is answered before this function returns.
    if (!internet) return onChecked(true);
    internet->CheckConnection(Persistence::InternetCheckHandle::Make(
        Engine::Ref<Engine::Object>(this),
        [onChecked = std::move(onChecked)](Persistence::InternetCheckHandle& query) {
            onChecked(query.IsConnectionAvailable());
        },
        true));
}

// Fetches an address only when its stored state is NOT_DOWNLOAD. An address already downloaded
// returns with the result untouched, so callers rely on Success being true unless it is set to
// false here. NONE and INVALID_ADDRESS fail without a request.
Engine::Routine AreaSpriteHandler::DownloadWhenNeeded(AssetAddress address, std::shared_ptr<DownloadResult> result) {
    auto* states = Require<AreaAssetStateHandler>();
    const AssetState state = states ? states->GetAssetState(address.assetKey) : AssetState::NONE;
    if (state == AssetState::DOWNLOADED) co_return;
    auto* downloader = state == AssetState::NOT_DOWNLOAD ? Require<Foundation::IDownloader>() : nullptr;
    if (!downloader) {
        result->Success = false;
        co_return;
    }
    std::shared_ptr<Foundation::DownloadOperationHandle> download = downloader->DownloadAsset(address);
    while (!download->IsDone) co_await Engine::NextFrame{};
    // Looked up again because frames have passed and the handler may have left the scene during
    // the wait.
    states = Require<AreaAssetStateHandler>();
    if (!download->downloadStatus || !states) {
        result->Success = false;
        co_return;
    }
    // Recorded so that later passes and the readiness checks take the address as present.
    states->SetAssetState(address.assetKey, AssetState::DOWNLOADED);
}

Engine::Routine AreaSpriteHandler::LoadAreaData(std::string areaId) {
    auto* loader = Require<Foundation::ILoader>();
    if (!loader) co_return;
    ExploreDataHandle load =
        loader->LoadAsset<AreaExploreSpriteDataSO>(AssetAddress::GenerateAreaExploreSpriteDataAddress(areaId));
    while (!load->IsDone) co_await Engine::NextFrame{};
    // A failed load is not kept: the area would count as loaded for good with the default
    // pictures, and no later full load would try it again. Data loaded before stays.
    if (!load->status) {
        Engine::Log::Warning("[AreaSpriteHandler] The data of " + areaId + " did not load");
        co_return;
    }
    // On an area's first load the index creates an empty entry, so replaced is null and there is
    // nothing to unload.
    ExploreDataHandle replaced = std::exchange(_areaExploreSpriteDatas[areaId], load);
    // The replaced handle still holds its reference to the asset; the new one holds its own.
    if (replaced && replaced->status) {
        if (auto* still = FindOne<Foundation::ILoader>()) still->Unload(replaced);
    }
}

// ---- Answers ----

const AreaExploreSpriteDataSO* AreaSpriteHandler::DataOf(const std::string& areaId) const {
    // The data returned is borrowed from the kept handle. Loading the area again replaces that
    // handle, so callers should use the pointer at once and not store it.
    auto found = _areaExploreSpriteDatas.find(areaId);
    if (found == _areaExploreSpriteDatas.end() || !found->second) return nullptr;
    return found->second->data().get();
}

Engine::Ref<Engine::Sprite> AreaSpriteHandler::SpriteOr(const std::string& spriteId) const {
    // An area whose data names no sprite gets the same default as an area without data.
    return spriteId.empty() ? defaultSprite : Engine::Sprites::Get(spriteId);
}

Engine::Ref<Engine::Sprite> AreaSpriteHandler::GetAreaEmptySprite(const std::string& areaId) const {
    const AreaExploreSpriteDataSO* data = DataOf(areaId);
    return data ? SpriteOr(data->areaEmptySprite) : defaultSprite;
}

Engine::Ref<Engine::Sprite> AreaSpriteHandler::GetAreaCompleteSprite(const std::string& areaId) const {
    const AreaExploreSpriteDataSO* data = DataOf(areaId);
    return data ? SpriteOr(data->areaCompleteSprite) : defaultSprite;
}

std::string AreaSpriteHandler::GetAreaName(const std::string& areaId) {
    // "A3" gives the prefix followed by 3; an unreadable id gives the prefix followed by 0.
    return kAreaNamePrefix + std::to_string(AreaUtility::AreaIdToAreaNo(areaId));
}

bool AreaSpriteHandler::AreAllAreaSpritesLoaded() const {
    const auto* states = FindOne<AreaAssetStateHandler>();
    const int total = states ? states->TotalAreaNo : 0;
    for (int areaNo = 1; areaNo <= total; ++areaNo)
        if (!_areaExploreSpriteDatas.count(AreaUtility::AreaNoToAreaId(areaNo))) return false;
    return true;
}

bool AreaSpriteHandler::AreCompletedAreaAssetsDownloaded() const {
    const auto* states = FindOne<AreaAssetStateHandler>();
    // Without a handler the total is 0, so the loop does not run; that is what makes the unchecked
    // use of states inside it valid.
    const int total = states ? states->TotalAreaNo : 0;
    for (int areaNo = 1; areaNo <= total; ++areaNo) {
        const std::string areaId = AreaUtility::AreaNoToAreaId(areaNo);
        if (ShouldEnsureCompletedAreaAsset(areaId) &&
            states->GetAssetState(AssetAddress::GenerateAreaAddress(areaId).assetKey) != AssetState::DOWNLOADED)
            return false;
    }
    return true;
}

bool AreaSpriteHandler::ShouldEnsureCompletedAreaAsset(const std::string& areaId) const {
    // Without the area manager no area is completed (a fresh player's record).
    IAreaProgressSource* areas = FindOne<IAreaProgressSource>();
    // The lock is tested first, so the state is read only for an unlocked area.
    return areas && !areas->IsAreaLocked(areaId) && areas->GetAreaState(areaId) == AreaState::Complete;
}

}  // namespace Orvyn::MetaGame
