#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/meta_services.h"
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/assets/asset_operation_handles.h"
#include "meta/areas/area.h"
#include "meta/areas/area_data_manager.h"
#include "meta/areas/area_manager_seams.h"
#include "meta/areas/area_seams.h"
#include "meta/areas/area_template_so.h"
#include "meta/downloads/area_download_seams.h"
#include "meta/sprites/sprite_seams.h"
#include "meta/tasks/i_task_area_manager.h"

namespace Orvyn::MetaGame {

// Places the areas of the map and keeps their progress: at start the area the player is
// restoring (downloaded first when its content is not on the device), later a completed area
// shown for a visit, and the next area once the player unlocks it. It owns the area record and
// saves it as the data manager "GameAreaDataManager". The decor actions of the task system and
// of the decor items go to the shown area: the visited one while a visit lasts, else the
// current one.
//
// A template is loaded through the scene's loader at the area id and instantiated under its
// parent; the instance's Area carries the area id as its component id. A start whose current
// area can be neither loaded nor downloaded logs "Not Valid AreaId " once, completes without an
// area and offers the download failed popup, whose retry runs the area downloads' start-up
// check and the load again.
class AreaManager : public AreaDataManager,
                    public CoreGame::IAreaManager,
                    public IAreaDecorManager,
                    public IPlayerAreaSource,
                    public IAreaProgressSource,
                    public TaskSystem::ITaskAreaManager {
public:
    using Action = std::function<void()>;
    using AreaNoAction = std::function<void(std::int32_t)>;
    using TemplateHandle = std::shared_ptr<Foundation::LoadOperationHandle<AreaTemplateSO>>;

    static constexpr const char* kNotValidAreaIdLog = "Not Valid AreaId ";
    static constexpr const char* kVisitNotValidLog = "area id is not valid!! : ";
    // Seconds between two looks at a running template load.
    static constexpr double kLoadPollSeconds = 0.3;

    // ---- Set by the scene ----
    Engine::Ref<Engine::Transform> _currentAreaParentTransform;
    Engine::Ref<Engine::Transform> _visitedAreaParentTransform;
    // Played when a new area is placed; may be none.
    Engine::Ref<Engine::ParticleSystem> _newAreaUnlockParticles;

    // ---- Start-up ----
    // Once per start, after the area downloads and the area pictures: the player's current
    // area loaded, downloaded first when needed, then onInit (also when the area cannot be had).
    void InitData(CoreGame::NeighbourAction onInit) override;
    void LoadArea(const std::string& areaId, Action onInit);
    void DownloadArea(const std::string& areaId, Action onDownload);

    // The id of the area on the map; empty until one is loaded.
    std::string CurrentAreaId() const override;
    // Its number ("A3" is 3); 0 until one is loaded.
    std::int32_t CurrentAreaNo() const;
    // The record's current area ("A1" while no record is held), known before any load.
    std::string CurrentPlayerAreaId() const override;
    // Switches the current and the visited area's parents; the areas keep their state, and a
    // placed decor shows its placed look again when it comes back.
    void SetAreasShown(bool shown) override;

    // ---- Visits ----
    // Shows the completed area instead of the current one and plays its reveal; exitAction
    // runs when the player leaves. Ignored while a visit loads or is shown.
    void VisitArea(const std::string& areaId, Action exitAction);
    void UnloadVisitedArea() override;

    // ---- Progress ----
    void CompleteCurrentArea() override;
    void OnAreaComplete(Action exitAction);
    // With the finished load of the next area's template.
    void UnlockNewArea(const TemplateHandle& loadOperationHandle);
    std::vector<std::string> GetCurrentAreaCompleteTask() const override;
    bool IsAreaLocked(const std::string& areaId) override;
    AreaState GetAreaState(const std::string& areaId) override;
    std::string GetLastCompleteAreaId();

    // ---- Decor actions, to the shown area ----
    void StartTask(const std::string& taskId) override;
    // Into the current area (never a visited one), whose progress is the record's.
    void RecordTaskDecor(const std::string& taskId, bool showPlaced) override;
    void MarkTaskComplete(const std::string& taskId) override;
    void SetTaskSelectedOption(const std::string& taskId, std::int32_t selectedOptionIndex) override;
    void MarkAreaTaskComplete(const std::string& areaId, const std::string& taskId) override;
    void SetAreaTaskSelectedOption(const std::string& areaId, const std::string& taskId,
                                   std::int32_t selectedOptionIndex) override;
    void RegisterIconActions(NeighbourAction showIconAction, NeighbourAction hideIconAction) override;
    void RaiseShowIconsAction() override;
    void RaiseHideIconsAction() override;
    bool SaveData() override { return AreaDataManager::SaveData(); }

    // ---- The single new-area listener ----
    // Replaces whatever listener the slot held; never called once its owner is gone.
    void RegisterOnNewAreaUnlockAction(const Engine::Object* owner, AreaNoAction onAreaComplete);
    // Empties the slot when the owner's listener is in it.
    void DeregisterOnNewAreaUnlockAction(const Engine::Object* owner);
    bool HasNewAreaUnlockAction() const { return static_cast<bool>(_onNewAreaUnlock) && _onNewAreaUnlockOwner; }

    // ---- Record access ----
    void EnsureAreaPlayerData() { Data(); }
    // The progress an area instance is shown with: the record's own current progress for the
    // current area while it is not completed (the area changes the record in place), else a
    // record made for the occasion (CreateCompletedAreaRuntimePlayerData).
    std::shared_ptr<AreaPlayerData> GetAreaPlayerData(const Area* area);
    // Every task of the area done, with the options stored for it; not saved.
    std::shared_ptr<AreaPlayerData> CreateCompletedAreaRuntimePlayerData(const Area* area);

    Area* CurrentArea() const { return _currentArea.get(); }
    Area* VisitedArea() const { return _currentVisitArea.get(); }
    Area* ShownArea() const;
    // The gameplay bounds of the current area's template; empty while none is loaded.
    Engine::Rect CurrentAreaBounds() const;
    bool IsVisitHeld() const { return static_cast<bool>(_visitAreaLoadOperationHandle); }

    // Raised once an area is on the map (at start and after an unlock), with its bounds.
    Engine::OwnedSignal<AreaManager, const Engine::Rect&> onAreaPlaced;

private:
    TemplateHandle StartLoad(const std::string& areaId);
    Engine::Routine WaitForLoad(TemplateHandle handle, std::function<void(const TemplateHandle&)> onLoaded);
    void OnCurrentAreaLoaded(const TemplateHandle& handle, Action onInit);
    void OnVisitAreaLoaded(const TemplateHandle& handle, Action exitAction);
    // Builds, registers and initialises an instance of the template; null when it builds none.
    Area* Place(const AreaTemplateSO& areaTemplate, Engine::Transform* parent);
    void DestroyArea(Engine::Ref<Area>& area);
    void UnloadHandle(TemplateHandle& handle);
    void PlaceFailed(const std::string& areaId, Action onInit);
    void RetryStart();

    Engine::Ref<Area> _currentArea;
    Engine::Ref<Area> _currentVisitArea;
    TemplateHandle _currentAreaLoadOperationHandle;
    TemplateHandle _visitAreaLoadOperationHandle;
    AreaNoAction _onNewAreaUnlock;
    Engine::Ref<Engine::Object> _onNewAreaUnlockOwner;
};

}  // namespace Orvyn::MetaGame
