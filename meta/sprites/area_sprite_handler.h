#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/meta_services.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/assets/asset_address.h"
#include "foundation/assets/asset_operation_handles.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/sprites/area_explore_sprite_data_so.h"

namespace Orvyn::MetaGame {

// The areas' pictures (before and after restoration) and names for the map screen's views.
// Each area's explore-sprite data is downloaded and loaded from its address (the area id
// followed by "ExploreSpriteData"); an area whose data is not loaded answers defaultSprite.
//
// At start only the next area's data is loaded, with retries; when the game has loaded, and
// again when the area list opens, the full load makes sure of every area's data and of the
// content of every completed area, so that a completed area is visited without a download.
// The area states come from AreaAssetStateHandler; the downloads and loads from the scene's
// IDownloader and ILoader; the area chain from IAreaProgressSource (sprite_seams.h). The loads
// are routines of this component: its object must stay active while they run.
class AreaSpriteHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IAreaSpriteHandler {
public:
    using Action = std::function<void()>;
    using ExploreDataHandle = std::shared_ptr<Foundation::LoadOperationHandle<AreaExploreSpriteDataSO>>;

    // Registers its fan-out rows.
    void Awake() override;

    // Filled by one download step; a failed step clears it.
    struct DownloadResult {
        bool Success = true;
    };

    // The text before the area number in an area's name term.
    static constexpr const char* kAreaNamePrefix = "Area : ";

    // ---- Set by the scene builder ----
    Engine::Ref<Engine::Sprite> defaultSprite;
    // Retries of the start-up load after its first try.
    int _totalRetryCount = 3;

    // Retries used since the last Init.
    int _currentRetryCount = 0;
    // The loaded data by area id; only loads that succeeded are kept.
    std::map<std::string, ExploreDataHandle> _areaExploreSpriteDatas;
    // The area count the running full load took.
    int _totalAreaNo = 0;

    // The start-up load of the next area's data; the callback (may be none, replacing an
    // earlier one) runs once when it completes, also when it gave up, after which the next
    // area counts as unavailable.
    void Init(CoreGame::NeighbourAction onComplete) override;
    // The full load; the callback (may be none) runs when it ends, whether or not everything
    // could be made ready. Callers arriving while one runs wait for its end.
    void EnsureAllAreaSpritesLoaded(CoreGame::NeighbourAction onComplete) override;
    // Every area's data is loaded and every completed area's content is on the device.
    bool IsSpritesDownloaded() const override { return _isSpritesDownloaded; }
    // At once when the sprites are ready, otherwise once when they next become ready.
    void RegisterDownloadDoneAction(CoreGame::NeighbourAction action) override;

    // The area's picture before and after restoration; defaultSprite without its data.
    Engine::Ref<Engine::Sprite> GetAreaEmptySprite(const std::string& areaId) const;
    Engine::Ref<Engine::Sprite> GetAreaCompleteSprite(const std::string& areaId) const;
    // The localisation term of the area's name: "Area : " and the area number ("Area : 7").
    static std::string GetAreaName(const std::string& areaId);

    // Data is held for every area from 1 to the asset state handler's TotalAreaNo.
    bool AreAllAreaSpritesLoaded() const;
    // The template of every completed area up to TotalAreaNo is on the device.
    bool AreCompletedAreaAssetsDownloaded() const;
    bool AreAllRequiredAreaAssetsReady() const {
        return AreAllAreaSpritesLoaded() && AreCompletedAreaAssetsDownloaded();
    }
    // The area is reached and completed: its content must stay on the device.
    bool ShouldEnsureCompletedAreaAsset(const std::string& areaId) const;

    bool IsAllAreaSpriteLoadRunning() const { return _isAllAreaSpriteLoadRunning; }

private:
    const AreaExploreSpriteDataSO* DataOf(const std::string& areaId) const;
    Engine::Ref<Engine::Sprite> SpriteOr(const std::string& spriteId) const;

    // The start-up load from its step 3 (the next area's id), and its retry step.
    void StartUpTry();
    void StartUpRetry();
    void CompleteStartUp();
    Engine::Routine StartUpLoad(std::string areaId);

    Engine::Routine FullLoad();
    void FinishFullLoad();
    void MarkSpritesReady();

    // Asks the connectivity service (its popup allowed), then the action with the answer; no
    // checker in the scene counts as a connection.
    void CheckConnection(std::function<void(bool)> onChecked);

    Engine::Routine DownloadWhenNeeded(Foundation::AssetAddress address, std::shared_ptr<DownloadResult> result);
    Engine::Routine LoadAreaData(std::string areaId);

    bool _isSpritesDownloaded = false;
    std::vector<Action> _onDownloadDone;
    Action _onSpriteLoadComplete;
    std::vector<Action> _onAllAreaSpriteLoadComplete;
    bool _isAllAreaSpriteLoadRunning = false;
};

}  // namespace Orvyn::MetaGame
