/*
 * Finds out which area assets exist and which are on the device, and keeps the answers in one map
 * by asset key. Start-up goes from the connection to the current area's template, then to the next
 * area's explore-sprite data, and ends in the init callback; a failure on the way to the template
 * stops the running routines and tries again later. Single checks, next-area checks and the full
 * scan share StatusCheck, which reports failure through a result object and the state through the
 * map. Callers therefore read the failure flag before the map.
 */
#include "meta/downloads/area_asset_state_handler.h"

#include "meta/areas/area_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/assets/asset_interfaces.h"
#include "meta/downloads/area_download_seams.h"
#include "meta/downloads/area_utility.h"
#include "persistence/connectivity/internet_check_handle.h"
#include "persistence/connectivity/internet_checker.h"

namespace Orvyn::MetaGame {

namespace {

using Foundation::AssetAddress;

// Without a connectivity checker in the scene nothing would pace the start-up check's
// retries: it waits this long instead.
constexpr double kRetryWithoutCheckerSeconds = 1.0;

}  // namespace

// The flags and the callback must be in place before the check starts, since it reports through
// them. States already in the map are kept, as are actions waiting for a full scan.
void AreaAssetStateHandler::Init(CoreGame::NeighbourAction onInitDone) {
    HasNextArea = false;
    IsNextAreaStatusReady = false;
    _isInitDoneInvoked = false;
    IsFullScanComplete = false;
    NextAreaId.clear();
    _onInitDone = std::move(onInitDone);
    StartUpCheck();
}

// NONE stands for a key without an entry; the lookup adds none.
AssetState AreaAssetStateHandler::GetAssetState(const std::string& assetKey) const {
    auto it = _assetStates.find(assetKey);
    return it == _assetStates.end() ? AssetState::NONE : it->second;
}

void AreaAssetStateHandler::SetAssetState(const std::string& assetKey, AssetState assetState) {
    _assetStates[assetKey] = assetState;
}

void AreaAssetStateHandler::CheckAssetStatus(const AssetAddress& assetAddress, StatusAction onStatusReady) {
    // The routine gets a copy of the action, so the original is still there to call when the start
    // is refused.
    if (StartCoroutine(StatusCheckThen(assetAddress, onStatusReady))) return;
    // An inactive handler checks nothing; the caller must still hear back.
    Engine::Log::Warning("[AreaAssetStateHandler] The status of '" + assetAddress.assetKey + "' cannot be checked now");
    if (onStatusReady) onStatusReady(AssetState::NONE);
}

void AreaAssetStateHandler::EnsureFullAssetStatusScan(Action action) {
    if (IsFullScanComplete) {
        if (action) action();
        return;
    }
    // Queued before the running test, so a request made during a scan waits for that scan instead
    // of starting a second one.
    if (action) _onFullScanComplete.push_back(std::move(action));
    if (_isFullScanRunning) return;
    _isFullScanRunning = true;
    // A refused start still ends the scan, which clears the running flag and calls the waiting
    // actions.
    if (!StartCoroutine(FullScan())) EndFullScan(false);
}

void AreaAssetStateHandler::RefreshNextAreaStatus(Action onComplete) {
    if (StartCoroutine(NextAreaCheckThen(onComplete))) return;
    // The check cannot run: the next area counts as unknown, and the caller goes on.
    SetNextAreaUnavailable();
    if (onComplete) onComplete();
}

void AreaAssetStateHandler::SetNextAreaUnavailable() {
    HasNextArea = false;
    // Ready with HasNextArea false means there is no next area to offer; not ready means the
    // answer is still pending.
    IsNextAreaStatusReady = true;
}

std::string AreaAssetStateHandler::CurrentPlayerAreaId() const {
    // A scene without the area manager (the downloads alone) is a fresh player's.
    const IPlayerAreaSource* source = FindOne<IPlayerAreaSource>();
    return source ? source->CurrentPlayerAreaId() : std::string(AreaData::kDefaultAreaId);
}

void AreaAssetStateHandler::StartUpCheck() {
    auto* internet = FindOne<Persistence::InternetChecker>();
    if (!internet) {
        StartCoroutine(CheckCurrentArea());
        return;
    }
    auto onChecked = Engine::BindTo(this, [this](Persistence::InternetCheckHandle& query) {
        if (!query.IsConnectionAvailable()) return DownloadFailed();
        StartCoroutine(CheckCurrentArea());
    });
    internet->CheckConnection(
        Persistence::InternetCheckHandle::Make(Engine::Ref<Engine::Object>(this), std::move(onChecked), true));
}

Engine::Routine AreaAssetStateHandler::CheckCurrentArea() {
    const std::string areaId = CurrentPlayerAreaId();
    // A first value, which the next-area check may raise: on A3 with A4 present it goes from 3 to
    // 4.
    TotalAreaNo = AreaUtility::AreaIdToAreaNo(areaId);
    const AssetAddress address = AssetAddress::GenerateAreaAddress(areaId);
    auto result = std::make_shared<AssetStatusCheckResult>();
    Engine::Routine check = StatusCheck(address, result);
    co_await check;
    const AssetState state = result->IsFailed ? AssetState::NONE : GetAssetState(address.assetKey);
    if (state == AssetState::NONE) {
        DownloadFailed();
        co_return;
    }
    // The area manager refuses an invalid area itself; there is no next area to look for.
    if (state == AssetState::INVALID_ADDRESS) {
        ReportInitDone();
        co_return;
    }
    // A failure in this check does not hold up the start: it leaves HasNextArea false, and init is
    // still reported.
    Engine::Routine next = NextAreaCheck(areaId);
    co_await next;
    ReportInitDone();
}

void AreaAssetStateHandler::ReportInitDone() {
    if (_isInitDoneInvoked) return;
    _isInitDoneInvoked = true;
    // The flag is set and the member emptied before the call, so a callback that calls Init again
    // does not have its new callback wiped afterwards.
    Action onInitDone = std::move(_onInitDone);
    _onInitDone = nullptr;
    if (onInitDone) onInitDone();
}

void AreaAssetStateHandler::DownloadFailed() {
    Engine::Log::Info(kDownloadFailLog);
    // A routine running now (the caller itself) stops when it next yields.
    StopAllCoroutines();
    // The stopped scan will never end by itself: its callers hear of an incomplete one, and the
    // next request starts it again.
    if (_isFullScanRunning) EndFullScan(false);
    // Built now but started only after the stop above; a retry started earlier would be stopped
    // with the rest.
    Action again = Engine::BindTo(this, [this] {
        Engine::Log::Info(kRedownloadLog);
        StartCoroutine(CheckCurrentArea());
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>()) {
        internet->IsInternetAvailable(std::move(again));
        return;
    }
    StartCoroutine(RunAfter(kRetryWithoutCheckerSeconds, std::move(again)));
}

Engine::Routine AreaAssetStateHandler::RunAfter(double seconds, Action action) {
    co_await Engine::WaitForSeconds(seconds);
    action();
}

// The address is taken by value and the result is shared, because the routine lives across frames.
// On failure the map is left alone, so it may still hold the state of an earlier check.
Engine::Routine AreaAssetStateHandler::StatusCheck(AssetAddress assetAddress,
                                                   std::shared_ptr<AssetStatusCheckResult> result) {
    result->IsFailed = false;
    auto* assets = Require<Foundation::IAssetManager>();
    if (!assets) {
        result->IsFailed = true;
        co_return;
    }
    std::shared_ptr<Foundation::AssetOperationHandle> valid = assets->IsValidAddress(assetAddress);
    while (!valid->IsDone) co_await Engine::NextFrame{};
    if (!valid->status) {
        result->IsFailed = true;
        co_return;
    }
    if (!valid->IsValidAddress) {
        // An address the catalogue lacks is an answer, not a failure: IsFailed stays false and the
        // download question is skipped.
        SetAssetState(assetAddress.assetKey, AssetState::INVALID_ADDRESS);
        co_return;
    }
    // Looked up again because frames may have passed in the wait above, and the manager may be
    // gone by now.
    assets = Require<Foundation::IAssetManager>();
    if (!assets) {
        result->IsFailed = true;
        co_return;
    }
    std::shared_ptr<Foundation::AssetOperationHandle> downloaded = assets->IsAssetDownloaded(assetAddress);
    while (!downloaded->IsDone) co_await Engine::NextFrame{};
    if (!downloaded->status) {
        result->IsFailed = true;
        co_return;
    }
    SetAssetState(assetAddress.assetKey, downloaded->IsDownloaded ? AssetState::DOWNLOADED : AssetState::NOT_DOWNLOAD);
}

Engine::Routine AreaAssetStateHandler::StatusCheckThen(AssetAddress assetAddress, StatusAction onStatusReady) {
    auto result = std::make_shared<AssetStatusCheckResult>();
    Engine::Routine check = StatusCheck(assetAddress, result);
    co_await check;
    const AssetState state = result->IsFailed ? AssetState::NONE : GetAssetState(assetAddress.assetKey);
    if (onStatusReady) onStatusReady(state);
}

Engine::Routine AreaAssetStateHandler::NextAreaCheck(std::string currentAreaId) {
    NextAreaId = AreaUtility::GetNextAreaId(currentAreaId);
    HasNextArea = false;
    // Lowered before the wait, so that readers do not take the previous answer for the new one.
    IsNextAreaStatusReady = false;
    // The explore-sprite data alone decides; the template is tested when it downloads.
    const AssetAddress address = AssetAddress::GenerateAreaExploreSpriteDataAddress(NextAreaId);
    auto result = std::make_shared<AssetStatusCheckResult>();
    Engine::Routine check = StatusCheck(address, result);
    co_await check;
    // Set before the failure test, so that a failed check also ends the wait for an answer.
    IsNextAreaStatusReady = true;
    if (result->IsFailed) co_return;
    const AssetState state = GetAssetState(address.assetKey);
    HasNextArea = state == AssetState::NOT_DOWNLOAD || state == AssetState::DOWNLOADED;
    // Never lowers the count: after a full scan that found 12 areas, a next area of 4 leaves it at
    // 12.
    if (HasNextArea) TotalAreaNo = std::max(TotalAreaNo, AreaUtility::AreaIdToAreaNo(NextAreaId));
}

Engine::Routine AreaAssetStateHandler::NextAreaCheckThen(Action onComplete) {
    Engine::Routine check = NextAreaCheck(CurrentPlayerAreaId());
    co_await check;
    if (onComplete) onComplete();
}

// Has no upper bound: the first invalid address or failed check ends it. If A1 to A3 have both
// addresses and A4 lacks one, it completes with a count of 3.
Engine::Routine AreaAssetStateHandler::FullScan() {
    TotalAreaNo = 0;
    for (int areaNo = 1;; areaNo = TotalAreaNo + 1) {
        const std::string areaId = AreaUtility::AreaNoToAreaId(areaNo);
        const std::array<AssetAddress, 2> addresses{AssetAddress::GenerateAreaAddress(areaId),
                                                    AssetAddress::GenerateAreaExploreSpriteDataAddress(areaId)};
        for (const AssetAddress& address : addresses) {
            auto result = std::make_shared<AssetStatusCheckResult>();
            Engine::Routine check = StatusCheck(address, result);
            co_await check;
            if (result->IsFailed) {
                // The areas counted so far stay in TotalAreaNo, but IsFullScanComplete remains
                // false, so the next request scans from A1 again.
                EndFullScan(false);
                co_return;
            }
            if (GetAssetState(address.assetKey) == AssetState::INVALID_ADDRESS) {
                EndFullScan(true);
                co_return;
            }
        }
        ++TotalAreaNo;
    }
}

void AreaAssetStateHandler::EndFullScan(bool complete) {
    _isFullScanRunning = false;
    IsFullScanComplete = complete;
    // The flags are settled and the list is emptied before any action runs, so an action may ask
    // for another scan and is queued for that one.
    std::vector<Action> waiting = std::exchange(_onFullScanComplete, {});
    for (Action& action : waiting)
        if (action) action();
}

}  // namespace Orvyn::MetaGame
