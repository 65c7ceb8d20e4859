#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/meta_services.h"
#include "engine/routine/routine.h"
#include "foundation/assets/asset_address.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/downloads/asset_state.h"

namespace Orvyn::MetaGame {

// Knows, for every asset address it has asked about, whether the catalogue has it and whether
// its content is on the device; runs the start-up check that must pass before the current area
// loads, the check of whether a next area exists, and the full scan that counts the areas.
//
// An area's template is at its id ("A1"), its explore-sprite data at the id followed by
// "ExploreSpriteData". An area exists for the next-area check when its explore-sprite address
// is valid; the full scan counts the consecutive areas from "A1" on whose two addresses both
// are. Every check runs as a routine of this component on the frame loop; the start-up
// check's failure stops them all and waits for the connection before it runs again.
class AreaAssetStateHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IAreaAssetStateHandler {
public:
    using Action = std::function<void()>;
    using StatusAction = std::function<void(AssetState)>;

    // Filled by one status check.
    struct AssetStatusCheckResult {
        bool IsFailed = false;
    };

    // The areas known to exist: the current area's number after the start-up check (the next
    // area's when it exists), the count of the last full scan after one.
    int TotalAreaNo = 0;
    // Set by the next-area check; empty after Init.
    std::string NextAreaId;
    bool HasNextArea = false;
    // The next-area check has finished, or the next area was declared unavailable.
    bool IsNextAreaStatusReady = false;
    // A full scan ran to its end without a failed check.
    bool IsFullScanComplete = false;

    // Called once a start by the game flow: resets the next-area and scan flags, keeps the
    // callback (called at most once from now on) and runs the start-up check.
    void Init(CoreGame::NeighbourAction onInitDone) override;

    AssetState GetAssetState(const std::string& assetKey) const;
    void SetAssetState(const std::string& assetKey, AssetState assetState);
    // One status check, then the action with NONE when it failed, else the state now stored.
    void CheckAssetStatus(const Foundation::AssetAddress& assetAddress, StatusAction onStatusReady);

    // At once after a complete full scan (the action may be none); otherwise the action waits
    // for the end of a full scan, started unless one runs.
    void EnsureFullAssetStatusScan(Action action);
    void RegisterFullScanCompleteAction(Action action) { EnsureFullAssetStatusScan(std::move(action)); }

    // The next-area check for the record's current area, then the action whatever it found.
    void RefreshNextAreaStatus(Action onComplete);
    void SetNextAreaUnavailable();

    bool IsFullScanRunning() const { return _isFullScanRunning; }

    static constexpr const char* kDownloadFailLog = "donwloadFail";
    static constexpr const char* kRedownloadLog = "Redownload";

private:
    std::string CurrentPlayerAreaId() const;

    // Step 1 of the start-up check: the connection first.
    void StartUpCheck();
    // Steps 2 to 6: the current area's template, then the next area.
    Engine::Routine CheckCurrentArea();
    void ReportInitDone();
    void DownloadFailed();

    Engine::Routine StatusCheck(Foundation::AssetAddress assetAddress, std::shared_ptr<AssetStatusCheckResult> result);
    Engine::Routine StatusCheckThen(Foundation::AssetAddress assetAddress, StatusAction onStatusReady);
    Engine::Routine NextAreaCheck(std::string currentAreaId);
    Engine::Routine NextAreaCheckThen(Action onComplete);
    Engine::Routine FullScan();
    void EndFullScan(bool complete);
    static Engine::Routine RunAfter(double seconds, Action action);

    std::map<std::string, AssetState> _assetStates;
    Action _onInitDone;
    bool _isInitDoneInvoked = false;
    std::vector<Action> _onFullScanComplete;
    bool _isFullScanRunning = false;
};

}  // namespace Orvyn::MetaGame
